/*
 * Runs the honey stage as a chain of states: when all of bumps are removed() the cream tube
 * appears, and when all are cleared() the tube slides aside for a napkin box. The parts of the
 * child fill bumps through addBumps() while they are built. Apart from that chain, check() ends
 * the stage once the listed wasps are down and the moustache is cleared.
 */
#include "game/stages/honey/HoneyTable.h"

#include <algorithm>

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/particles/Particles.h"
#include "game/core/util/Layout.h"
#include "game/core/util/TouchUtil.h"
#include "game/patient/Child.h"
#include "game/stages/cold/NapkinDarg.h"
#include "game/stages/honey/BiteBump.h"
#include "game/stages/honey/CreamDrag.h"
#include "game/stages/honey/HoneyFace.h"
#include "game/stages/honey/Sirse.h"
#include "game/table/ChildScene.h"

namespace game {

namespace {
constexpr Vec2 kCreamHome{50, -10};
// The dab's home once the tube has slid to x = -80, which leaves the place at 50 to the napkin.
constexpr Vec2 kCreamHomeAside{-20, -10};
constexpr Vec2 kNapkinHome{50, -10};
constexpr Vec2 kBoxPlace{50, 0};
}  // namespace

HoneyTable::HoneyTable(ToolsBehavior& behavior) {
    // Set before any child is dressed, because stings, wasps and the moustache reach the table
    // through it.
    Scene::honeyTable = *this;
    behavior.onMove<CreamDrag>([this](CreamDrag& cream) { spread(cream); });
    // The cream heals while it moves, so a drop has nothing left to do.
    behavior.onDrop<CreamDrag>([](CreamDrag&) {});
}

void HoneyTable::setupChild(Child& child) {
    // Any larger, and the outermost stingers could not be pulled on a phone's screen.
    placeChild(child, {190, 232}, 0.7);
}

void HoneyTable::addBumps(Node& holder, std::span<const Pose> poses) {
    for (const Pose& pose : poses) bumps.emplace_back(setParams(holder.add<BiteBump>(), pose));
}

void HoneyTable::checkBumps() {
    const auto isOut = [](const auto& bump) { return bump->removed(); };
    if (std::ranges::all_of(bumps, isOut)) setState(kCreaming);
}

void HoneyTable::checkBumps2() {
    const auto isHealed = [](const auto& bump) { return bump->cleared(); };
    if (std::ranges::all_of(bumps, isHealed)) setState(kWiping);
}

void HoneyTable::check() {
    // A reference that has gone empty counts as down, and so does a wasp that is still falling.
    const auto isFlying = [](const auto& wasp) { return wasp && !wasp->removed(); };
    if (std::ranges::any_of(sirses, isFlying)) return;
    SoundManager::stopLoop(Sirse::kBuzz);
    if (Scene::child->face<HoneyFace>().moustache.cleared()) Scene::childScene->showFinal();
}

void HoneyTable::enterState(int id) {
    // kPulling has no case, since the stingers are there from the start.
    switch (id) {
        case kCreaming: Time::delay(*this, 1, [this] { initCream(); }); break;
        case kWiping:
            moveTubeAside();
            Time::delay(*this, 0.5, [this] { initBox(); });
            break;
    }
}

void HoneyTable::onDispose() {
    // The buzz is started when the child is dressed, and would play on if the stage were left with
    // a wasp still flying.
    SoundManager::stopLoop(Sirse::kBuzz);
}

Image& HoneyTable::conjure(std::string_view picture, Vec2 place) {
    SoundManager::playSound("Raktas_01");
    Emitter& sparkles = setParams(Particles::createTableParticle(*this), {place.x, place.y});
    sparkles.start();
    // The burst lasts as long as the picture takes to grow.
    Time::delay(sparkles, 0.3, [&sparkles] { sparkles.stop(); });

    Image& image = addImage(picture, {.x = place.x, .y = place.y, .scale = 0.1, .anchor = kCenter});
    tween(image, 0.3).scale(items_scale);
    return image;
}

void HoneyTable::initCream() {
    tube_ = conjure("cream/cream_tube", {});
    TouchUtil::addTap(*tube_, [this] { squeezeTube(); });

    cream_ = setParams(add<CreamDrag>(), {.scale = items_scale, .visible = false});
    // Picking up the dab clears the flag, but the tube still gives nothing until the dab has faded
    // and is hidden again.
    setupDragItem(*cream_, kCreamHome, {.onStartDrag = [this] { isCreamOn_ = false; }});
}

void HoneyTable::squeezeTube() {
    // A dab in hand is about to be hidden, and no touch would bring out another after that.
    if (isCreamOn_ || cream_->visible) return;
    isCreamOn_ = true;
    cream_->set({.scale = 0.1, .visible = true});
    tween(*cream_, 0.3).scale(0.3);
}

void HoneyTable::spread(const CreamDrag& cream) {
    for (const auto& bump : bumps) {
        // Runs on every move of the cream, so a sting gets clear() again for as long as the tip
        // covers it.
        if (bump->covers(cream.tipIn(*bump))) bump->clear();
    }
}

void HoneyTable::moveTubeAside() {
    // The cream is in hand, and stays there. The tube has one more dab to give.
    cream_->defaultPosition = kCreamHomeAside;
    // With the callback gone, nothing resets isCreamOn_ after the next tap, and squeezeTube() then
    // returns early for good.
    cream_->callbacks = {};
    tween(*tube_, 0.3).x(-80);
}

void HoneyTable::initBox() {
    conjure("napkin/napkin_box", kBoxPlace);
    setupDragItem(setParams(add<NapkinDarg>(), {.scale = items_scale}), kNapkinHome);
}

}  // namespace game
