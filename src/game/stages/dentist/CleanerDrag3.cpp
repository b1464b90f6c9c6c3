/*
 * Runs the drill: a pick-up starts the head's clip, work on a tooth shows the eye picture and
 * changes the motor's hum, and the clip stops only once the drill is home.
 */
#include "game/stages/dentist/CleanerDrag3.h"

#include "game/core/util/Layout.h"

namespace game {

namespace {

constexpr double kLift = 9;

}  // namespace

CleanerDrag3::CleanerDrag3()
    : Handpiece(
          kType,
          {.idleLoop = "D_graztukas01_sukasi", .workLoop = "D_graztukas01_balina", .level = 1.7},
          kLift),
      head_(setParams(dragSprite.add<Clip>("cleaner/headtt/graztas", 24), {0, -24, 0, 0.7})) {
    addTubes({90, 230.22, -0.2});
    Node& kotas = setParams(dragSprite.add(), {-0.53, -27, -0.3});
    kotas.addImage("cleaner/cleaner2");
    // Lies over the handle's picture, so showing or hiding it is enough to change the look.
    kotasEye_ = kotas.addImage("cleaner/cleaner_eye", {.visible = false});
}

void CleanerDrag3::startDrag(Vec2 touchPoint) {
    takeInHand({touchPoint.x - 95, touchPoint.y - 60, 0});
    hitPoint = touchPoint + Vec2{-150, -242};
    head_.loop();
}

void CleanerDrag3::startUsig() {
    kotasEye_->visible = true;
    humAtWork();
}

void CleanerDrag3::stopUsig() {
    kotasEye_->visible = false;
    humIdle();
}

void CleanerDrag3::goHome() {
    lieDown(0.05, [this] {
        // `lieDown` has already set the resting y, so `rest` includes the lift; the drill starts
        // 40 units up and left of it and eases in.
        head_.stop();
        const Vec2 rest = dragSprite.position();
        dragSprite.setPosition(rest + Vec2{-40, -40});
        tween(dragSprite, 0.3).position(rest).ease(Ease::BackOut);
    });
}

}  // namespace game
