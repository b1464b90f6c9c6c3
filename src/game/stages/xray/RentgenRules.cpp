/*
 * Enters two reactions into the tools' behavior. Each move of the x-ray screen shifts the view's
 * window and then sets the sounds by how near the screen's tip is to their sources; a cast dropped
 * on the hand is put on the body. Both find the table or the child through Scene, so these have to
 * be set before a tool moves or drops.
 */
#include "game/stages/xray/RentgenRules.h"

#include <algorithm>

#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/patient/Child.h"
#include "game/stages/xray/BodyRentgen.h"
#include "game/stages/xray/BodyRentgenBlack.h"
#include "game/stages/xray/GypsDrag.h"
#include "game/stages/xray/RentgenDrag.h"
#include "game/stages/xray/RentgenSounds.h"
#include "game/stages/xray/RentgenTable.h"

namespace game {

namespace {

constexpr double kEarshot = 200;
constexpr double kLoudestBeep = 0.7;

/// Each sound inside the patient grows louder as `ear`, a point of the view, comes nearer to it.
void listenAt(Vec2 ear) {
    RentgenTable& table = *Scene::rentgenTable;
    const BodyRentgenBlack& view = *table.body_rentgen;
    const auto closeness = [ear](const HitArea& source) {
        // Falls in a straight line: 1 at the source, 0.5 at a distance of 100, and 0 from 200 on,
        // where max keeps it from going negative.
        return std::max(0.0, 1 - source.distance(ear) / kEarshot);
    };
    table.beepLevel = closeness(view.hitpoint) * kLoudestBeep;
    table.plauciaiLevel = closeness(view.hitpoint_pl);
    table.mouthLevel = closeness(view.hitpoint_mth);
    table.legLevel = closeness(view.hitpoint_leg);

    using namespace RentgenSounds;
    SoundManager::setVolume(kBeep, table.beepLevel);
    SoundManager::setVolume(kBreath, table.plauciaiLevel);
    for (const std::string_view voice : kMouth) SoundManager::setVolume(voice, table.mouthLevel);
    SoundManager::setVolume(kLegsTune, table.legLevel);
    // The music gives way in step with the tune: at a leg level of 0.75, a quarter of its usual
    // volume is left.
    SoundManager::setVolume(kStageLoop, (1 - table.legLevel) * Setup::fonasSoundLevel);
}

void scan(RentgenDrag& screen) {
    RentgenTable& table = *Scene::rentgenTable;
    table.placeWindow({-90, -62});
    listenAt(table.convert(screen.tipIn(table) + Vec2{10, 5}, *table.body_rentgen));
}

void offerCast(GypsDrag& cast) {
    auto& body = Scene::child->body<BodyRentgen>();
    // A drop whose tip misses the hand changes nothing here.
    if (!body.handHit->globalHit(cast.tip())) return;
    Scene::rentgenTable->stopDragItem(cast);
    body.putGyps(cast);
}

}  // namespace

void enterRentgenRules(ToolsBehavior& behavior) {
    behavior.onMove<RentgenDrag>(scan);
    behavior.onDrop<GypsDrag>(offerCast);
}

}  // namespace game
