/*
 * Assembles the body from back to front: the rear dress if there is one, the two arms, then the
 * dress. Each arm sways on a timeline of its own. A bare body has no arm pictures, and `sway` then
 * does nothing.
 */
#include "game/patient/Body.h"

#include "game/core/Setup.h"

namespace game {

namespace {

constexpr double kScale = 2.0 / 3;
constexpr Pose kDress{.scale = kScale, .anchor = kTopCenter, .touchable = false};

/// `side` is 1 for the arm on the player's right and -1 for the other.
Pose armPose(double side) {
    const double shoulder = Setup::isGirl() ? 52.93 : 58.93;
    // For a girl, `side` -1 gives x -52.93 and a negative `scaleX`, which mirrors the same hand
    // picture.
    return {.x = side * shoulder,
            .y = 97,
            .scale = kScale,
            .scaleX = side * kScale,
            .pivot = Vec2{45, 54}};
}

void sway(Timeline& timeline, const Ref<Image>& arm, double angle) {
    if (!arm) return;
    timeline.clear();
    timeline.add(*arm, 1).rotation(angle).ease(Ease::QuadInOut);
    // The angle is read now, before the sway plays, so this step leads back to where the arm
    // started.
    timeline.add(*arm, 1).rotation(arm->rotation).ease(Ease::QuadInOut);
    timeline.loop();
}

}  // namespace

Body::Body() {
    addDressBack();
    rightHandImg = addImage("hand", armPose(1));
    leftHandImg = addImage("hand", armPose(-1));
    addDress();
}

void Body::addDressBack() {
    if (Setup::isAfro()) addImage("body_dress2_back", kDress);
}

void Body::addDress() {
    bodyImg = addImage("body_dress2", kDress);
}

void Body::startHandsMovemont() {
    sway(rightSway_, rightHandImg, -0.1);
    sway(leftSway_, leftHandImg, 0.1);
}

void Body::stopHandsMovemont() {
    rightSway_.stop();
    leftSway_.stop();
}

}  // namespace game
