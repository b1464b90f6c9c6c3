/*
 * A dab of cream grows and turns solid under the finger; let go, it fades and jumps home.
 */
#include "game/stages/honey/CreamDrag.h"

#include "game/core/util/TouchUtil.h"

namespace game {

CreamDrag::CreamDrag() : DragItem(kType) {
    dragSprite.addImage("pasta", {.anchor = kCenter});
    addTouchPad(*this, {.x = -40, .y = -20, .scale = 4});
}

void CreamDrag::startDrag(Vec2 touchPoint) {
    animate(0.2).position(touchPoint).scale(1.2).alpha(1);
    hitPoint = touchPoint;
    touchable = false;
}

void CreamDrag::stopDrag() {
    animate(0.2).alpha(0).then([this] {
        jumpHome();
        // HoneyTable::squeezeTube() brings out no new dab until this is false.
        visible = false;
    });
}

}  // namespace game
