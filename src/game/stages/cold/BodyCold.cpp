/*
 * Leads the thermometer into the armpit in a chain of tweens. prepare raises the arm and shows the
 * guide, putThermometer takes the thermometer over from the table, and pushIn slides it under the
 * arm and then calls the table for the close-up.
 */
#include "game/stages/cold/BodyCold.h"

#include "game/core/Scene.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/stages/cold/ColdTable.h"
#include "game/stages/cold/ThermometerDrag.h"

namespace game {

namespace {

constexpr Pose kGuide{
    .x = -81.51, .y = 163.22, .rotation = kPi + 0.7, .scale = 0.7, .alpha = 0.5, .visible = false};
constexpr Pose kAtArmpit{-70.13, 137.77, 0, 0.57};
constexpr Pose kTuckedIn{-37.32, 169.91, 0, 0.57};

}  // namespace

BodyCold::BodyCold()
    : hitarea(add<HitArea>(Vec2{-71.66, 135.05}, 35)),
      white_(addImage("thermometer/new_thermo_white", kGuide)),
      throat_(addImage("gerkle", {.x = -29.5, .y = 24.56})) {
    Scene::coldBody = *this;
}

void BodyCold::prepare() {
    white_.visible = true;
    stopHandsMovemont();
    tween(*leftHandImg, 0.3).rotation(0.35);
}

void BodyCold::resset() {
    white_.visible = false;
    tween(*leftHandImg, 0.4).rotation(0);
}

void BodyCold::putThermometer(ThermometerDrag& thermometer) {
    // The poses of the tweens are in this body's coordinates, so it has to be the parent first.
    DisplayObjectUtil::changeParent(thermometer, *this);
    thermometer.gotoZero();
    Scene::child->face().newEmotion("eSypsosi2", 2);
    tween(thermometer, 0.2).to(kAtArmpit).then([this, &thermometer] { pushIn(thermometer); });
}

void BodyCold::pushIn(ThermometerDrag& thermometer) {
    // The order counts: hand and body come to cover the thermometer, and the throat goes last to
    // stay visible on the body.
    rightHandImg->toFront();
    bodyImg->toFront();
    throat_.toFront();
    resset();
    tween(thermometer, 0.4).to(kTuckedIn).then([&thermometer] {
        Time::delay(thermometer, 0.4, [] { Scene::coldTable->zoomtermo(); });
        Time::delay(thermometer, 0.45, [&thermometer] { thermometer.setTemp(1); });
    });
}

void BodyCold::heal() {
    tween(throat_, 0.5).alpha(0);
}

}  // namespace game
