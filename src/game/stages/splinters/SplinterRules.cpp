/*
 * Keeps the splinters, leaves, dirt spots and plaster places that the body, hand and face register
 * while they are built, and moves the stage on as each kind is dealt with: washing, plastering,
 * healed. The spray works on every move of a drag, but the dirt is counted on release. A plaster
 * acts on the drop alone, at an open place near its tip.
 */
#include "game/stages/splinters/SplinterRules.h"

#include <algorithm>
#include <array>

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/util/DataUtil.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/stages/splinters/BodySplinters.h"
#include "game/stages/splinters/HandZoom.h"
#include "game/stages/splinters/Leaf.h"
#include "game/stages/splinters/PlasterDarg.h"
#include "game/stages/splinters/Splinter.h"
#include "game/stages/splinters/SplinterFace.h"
#include "game/stages/splinters/SplinterTable.h"
#include "game/stages/splinters/SprayDrag.h"

namespace game {

namespace {

constexpr std::string_view kSprayLoop = "P_purskiklis";
constexpr double kPlasterReach = 30;
constexpr double kPlasterGrowth = 1.2;
constexpr std::string_view kPlasterSmiles[] = {"eSypsosi", "eSypsosi2"};

/// Where they overlap, the foam shows on the first.
std::array<SprayZone*, 3> sprayZones() {
    // Needs the body, its handZoom and the face, so it must not be called before the child is
    // dressed.
    auto& body = Scene::child->body<BodySplinters>();
    return {&body.handZoom->skin(), &Scene::child->face<SplinterFace>().skin(), &body.skin()};
}

}  // namespace

SplinterRules::SplinterRules(ToolsBehavior& behavior) {
    behavior.onMove<SprayDrag>([this](SprayDrag& tool) { spray(tool); });
    behavior.onDrop<SprayDrag>([this](SprayDrag& tool) { releaseSpray(tool); });
    behavior.onDrop<PlasterDarg>([this](PlasterDarg& tool) { putPlaster(tool); });
}

void SplinterRules::addSplinter(Node& holder, const Pose& pose) {
    splinters_.emplace_back(setParams(holder.add<Splinter>(), pose));
}

void SplinterRules::addLeaf(Node& holder, int id, const Pose& pose) {
    leaves_.emplace_back(setParams(holder.add<Leaf>(id), pose));
}

Gall& SplinterRules::addGall(Node& holder, const std::string& texture, const Pose& pose) {
    return *galls_.emplace_back(setParams(holder.add<Gall>(texture), pose));
}

PlasterPosition& SplinterRules::addPlasterPosition(Node& holder, const Pose& pose) {
    return *plasters_.emplace_back(setParams(holder.add<PlasterPosition>(), pose));
}

void SplinterRules::spray(SprayDrag& tool) {
    bool onSkin = false;
    for (SprayZone* zone : sprayZones()) {
        const bool hit = zone->hit(tool.tip());
        // The first zone hit wins, and later ones are stopped even if the tip is on them too. With
        // the tip over hand and body, the body's zone stops. onSkin changes after this test, so
        // the winner does not stop itself.
        if (onSkin) zone->stop();
        onSkin = onSkin || hit;
    }
    if (onSkin) {
        tool.startUsig();
        SoundManager::startLoop(kSprayLoop);
    } else {
        tool.stopUsig();
        SoundManager::stopLoop(kSprayLoop);
    }

    Face& face = Scene::child->face();
    // Done on and off the skin, since the eyes have to be guarded wherever the tip goes.
    face.guardEyes(tool.tip());
    if (Scene::child->body<BodySplinters>().stomacArea.globalHit(tool.tip())) {
        face.newEmotion(Emotions::E_SYPSENA, 0.5);  // it tickles
    }
}

void SplinterRules::releaseSpray(SprayDrag& tool) {
    for (SprayZone* zone : sprayZones()) zone->stop();
    SoundManager::stopLoop(kSprayLoop);
    // Counted here and not in spray(), so the stage does not move on while the spray is still in
    // hand.
    tool.finished = checkGalls();
}

void SplinterRules::putPlaster(const PlasterDarg& tool) {
    const auto found = std::ranges::find_if(plasters_, [&tool](const auto& place) {
        // Places hang on the hand, the body and the face, so the distance is taken in stage space.
        // Exactly 30 is too far.
        return place->isOpen && distance(place->toStage(), tool.tip()) < kPlasterReach;
    });
    if (found == plasters_.end()) return;
    PlasterPosition& place = **found;
    // Closed before checkPlasters() counts, and no second plaster can stick here.
    place.isOpen = false;

    // A child of the place's own parent, so it moves along with the hand or head.
    Image& plaster = place.parent()->addImage(tool.texture());
    // Starts where the dragged plaster is seen, so that it seems to slide from the finger into
    // place.
    plaster.setTransform(tool.transformTo(*place.parent()));
    plaster.set({.scale = plaster.scaleX * kPlasterGrowth, .anchor = kCenter});
    // A place with a scale of 0.41 gets a plaster of 0.492.
    plaster.tween(plaster, 0.3)
        .to({place.x, place.y, place.rotation, place.scaleX * kPlasterGrowth});
    plastersImg_.emplace_back(plaster);

    Scene::child->face().newEmotion(DataUtil::randomFromArray(kPlasterSmiles), 1);
    SoundManager::playSound("Pleistriukas_prisiklijuoja");
    checkPlasters();
}

bool SplinterRules::checkSplinters() {
    // A stage that never had any has not been cleared of them.
    if (splinters_.empty() && leaves_.empty()) return false;
    // A reference that has gone empty counts as out.
    const auto isOut = [](const auto& piece) { return !piece || piece->removed(); };
    // The helmet's twigs are in neither list, so they hold nothing up.
    const bool done = std::ranges::all_of(splinters_, isOut) && std::ranges::all_of(leaves_, isOut);
    if (done) Scene::splinterTable->setState(SplinterTable::kWashing);
    return done;
}

bool SplinterRules::checkGalls() {
    const bool done = std::ranges::all_of(galls_, [](const auto& gall) { return gall->isClear(); });
    if (done) Scene::splinterTable->setState(SplinterTable::kPlastering);
    // releaseSpray() passes this on to the tool as finished.
    return done;
}

void SplinterRules::checkPlasters() {
    // One open place is enough to keep the stage plastering.
    if (std::ranges::none_of(plasters_, [](const auto& place) { return place->isOpen; })) {
        Scene::splinterTable->setState(SplinterTable::kHealed);
    }
}

void SplinterRules::fadeMarks() {
    for (const auto& plaster : plastersImg_) plaster->tween(*plaster, 0.2).alpha(0);
    for (const auto& gall : galls_) gall->tween(*gall, 0.2).alpha(0);
}

}  // namespace game
