/*
 * Keeps the swab transparent over its touch pad until a drag starts, then turns, enlarges and
 * fades it in at a point 40 above the finger.
 */
#include "game/stages/ears/CottonStick.h"

#include "game/core/util/TouchUtil.h"

namespace game {

CottonStick::CottonStick(std::string_view type, const Pose& pad)
    : DragItem(type), touchPad(addTouchPad(*this, pad)) {
    oneOfMany = true;
    dragSprite.alpha = 0;
}

void CottonStick::startDrag(Vec2 touchPoint) {
    hitPoint = touchPoint + Vec2{0, -40};
    // Sets the pose from which the next tween swings upright.
    dragSprite.set({.rotation = 1.57, .scale = 0.5});
    animate(0.2).position(hitPoint).rotation(0).scale(1.3).alpha(1);
    touchable = false;
}

void CottonStick::stopDrag() {
    dragSprite.stopTweens();
}

}  // namespace game
