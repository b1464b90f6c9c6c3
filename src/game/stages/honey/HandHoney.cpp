/*
 * Builds the close-up hand with its stings and a pot that hides a wasp, and shifts it a little for
 * each point that update() gets. The stings join the table's list through addBumps(), so
 * Scene::honeyTable must be set before a hand is built. Lifting the pot sends the wasp away.
 */
#include "game/stages/honey/HandHoney.h"

#include "engine/assets/HitMask.h"
#include "game/core/Scene.h"
#include "game/core/util/DragUtil.h"
#include "game/core/util/Layout.h"
#include "game/patient/CursorMovement.h"
#include "game/stages/honey/HoneyPot.h"
#include "game/stages/honey/HoneyTable.h"
#include "game/stages/honey/Sirse.h"

namespace game {

namespace {

constexpr Vec2 kRest{120, 100};

constexpr Pose kBumps[] = {
    {-1.98, 43.74, -0.49, 1.27},
    {-0.82, -3.23, -1.97, 1},
    {-47.47, -5.84, -1.08, 1},
    {36.22, -48.01, 0.06, 0.83},
};

}  // namespace

HandHoney::HandHoney()
    : hand_(addImage("hand_zoom", {.scale = 0.8, .anchor = kCenter, .touchable = false})) {
    setPosition(kRest);
    Scene::honeyTable->addBumps(*this, kBumps);
    addPot();
    CursorMovement::registerObject(*this);
}

void HandHoney::addPot() {
    // Not listed in the table's sirses, so the end of the stage does not wait for this wasp.
    auto& wasp = setParams(add<Sirse>(), {.x = 7.73, .y = 0.16, .scale = 0.7});
    DragUtil::initDrag(wasp);
    wasp.beatWings();

    auto& pot = setParams(add<HoneyPot>(), {7.38, -8.83, 0.31});
    pot.onRemove.once(wasp, [&wasp] {
        // A wasp that was knocked down first is left to its fall.
        if (!wasp.removed()) wasp.tween(wasp, 1.5).through({{-200, -500}, {-500, -200}});
    });
}

void HandHoney::update(Vec2 point) {
    // A point 400 to the right of the parent's origin moves the hand 2 to the left of kRest.
    setPosition(kRest - parent()->fromStage(point) / 200);
}

bool HandHoney::hit(Vec2 point) const {
    return HitMask("hand_zoom_hit").hit(point - hand_.bounds().origin());
}

}  // namespace game
