/*
 * Shows the stung body, has the honey table put two bumps on it, and finally fades to the dressed
 * body. Scene::honeyTable must be set before construction, and handZoom before finalbody.
 */
#include "game/stages/honey/BodyHoney.h"

#include "game/core/Scene.h"
#include "game/stages/honey/HandHoney.h"
#include "game/stages/honey/HoneyTable.h"

namespace game {

namespace {
constexpr Pose kBumps[] = {{-161.54, 122.45, 2.5, 0.67}, {-112.5, 150.58, -0.43, 0.98}};
}  // namespace

BodyHoney::BodyHoney() : Body(Bare{}) {
    bodyImg = addImage("body_onhand_dressed", {.anchor = kTopCenter, .touchable = false});
    Scene::honeyTable->addBumps(*this, kBumps);
}

void BodyHoney::finalbody() {
    tween(addImage("body_dressed", {.alpha = 0, .anchor = kTopCenter}), 0.2).alpha(1);
    // The delay lets the dressed body come in halfway before the old picture starts to fade.
    tween(*bodyImg, 0.2).alpha(0).delay(0.1);
    tween(*handZoom, 0.2).alpha(0).delay(0.1);
}

}  // namespace game
