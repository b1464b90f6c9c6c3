/*
 * Replaces the broken arm with a broken leg, using the base's seat constructor, so there is no
 * sway to start. Setting the bones only changes the leg's picture before the cast is awaited.
 */
#include "game/stages/xray/BodyRentgenAfro.h"

#include "game/stages/xray/GypsDrag.h"

namespace game {

BodyRentgenAfro::BodyRentgenAfro()
    : BodyRentgen(Seat{.target = {-20, 370}, .pose = {-26.66, 360.56, 0, 0.69}, .seconds = 0.5}) {
    addDressBack();
    rightHandImg = addArm({47.88, 79.58, 0.03, 0.67});
    // The negative `scaleX` mirrors the arm picture for the other side.
    leftHandImg =
        addArm({.x = -43.7, .y = 78.35, .rotation = -0.02, .scale = 0.67, .scaleX = -0.67});
    addDress();
    leg_ = addImage("broken_leg", {-54.71, 321.72, 0, 0.67});
}

void BodyRentgenAfro::prepareHand() {
    leg_->setTexture("broken_leg_2");
    awaitCast();
}

void BodyRentgenAfro::createBintas(GypsDrag& cast) {
    fadeInBandage("broken_leg_bintas", {-68.95, 320.05, 0, 0.67});
    // The bandaged leg is a picture of its own, so the cast fades out as it fades in.
    tween(cast, 0.2).alpha(0);
}

}  // namespace game
