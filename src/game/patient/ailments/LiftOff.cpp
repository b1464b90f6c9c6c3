/*
 * Turns the touches on one piece into a lift, a drag and a final release.
 */
#include "game/patient/ailments/LiftOff.h"

namespace game {

void LiftOff::allowLift(Node& piece) {
    touches_ = piece.onTouch(*this, [this, &piece](const Touch& touch) { follow(piece, touch); });
}

void LiftOff::follow(Node& piece, const Touch& touch) {
    if (touch.phase == Phase::Began) {
        removed_ = true;
        piece.toFront();
        onLift();
        // Measured after `onLift`, which may have changed the parent and with it the coordinate
        // space.
        grabOffset_ = touch.in(*piece.parent()) - piece.position();
    } else if (touch.phase == Phase::Moved) {
        piece.setPosition(touch.in(*piece.parent()) - grabOffset_);
    } else {
        touches_.cancel();
        onRelease();
    }
}

}  // namespace game
