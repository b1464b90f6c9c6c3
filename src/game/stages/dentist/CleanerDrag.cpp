/*
 * Poses the plaque cleaner in the hand with its head spinning, and stops the head when the tool
 * goes home with work left.
 */
#include "game/stages/dentist/CleanerDrag.h"

namespace game {

namespace {

constexpr double kLift = 28;

}  // namespace

CleanerDrag::CleanerDrag()
    : Handpiece(
          kType,
          {.idleLoop = "D_graztukas02_sukasi", .workLoop = "D_graztukas02_grezia", .level = 1},
          kLift),
      head_(dragSprite.add<CreanerHead>()) {
    head_.y = 21;
    // Layers stack in the order they are added: the hose covers the head, and the handle covers
    // the hose.
    addTubes({98.44, 299.22, -0.46});
    dragSprite.addImage("cleaner/cleaner", {-19.53, -17.19, -0.35});
}

void CleanerDrag::startDrag(Vec2 touchPoint) {
    takeInHand({touchPoint.x - 75, touchPoint.y - 20, 0.2});
    hitPoint = touchPoint + Vec2{-95, -207};
    head_.spin();
    humIdle();
}

void CleanerDrag::goHome() {
    head_.stop();
    lieDown(0.3);
}

}  // namespace game
