/*
 * Shows a tissue when it is picked up, shakes it when the nose is blown, and hands it to the
 * table's bin on release.
 */
#include "game/stages/cold/NapkinDarg.h"

#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/TouchUtil.h"
#include "game/table/Table.h"

namespace game {

NapkinDarg::NapkinDarg() : DragItem(kType) {
    dragSprite.addImage("napkin/napkin", {.anchor = kCenter});
    dragSprite.alpha = 0;
    addTouchPad(*this, {.x = -100.31, .y = -85, .scaleX = 11.89, .scaleY = 9});
}

void NapkinDarg::startDrag(Vec2 touchPoint) {
    SoundManager::playSound("BIntas_paemimas");
    animate(0.2).position(touchPoint).scale(1.2).alpha(1);
    touchPoint_ = touchPoint;
    hitPoint = touchPoint + Vec2{4, -30};
    touchable = false;
}

void NapkinDarg::stopDrag() {
    dragSprite.stopTweens();
    dragSprite.alpha = 1;  // or a mere tap would open the bin for nothing that can be seen
    if (!table) return;
    // A used tissue has its bin opened from pusti(), so only an unused one asks for it here.
    if (!used) table->bin.prepare();
    table->bin.putInside(*this);
}

void NapkinDarg::pusti() {
    used = true;
    // Eight steps of 0.03 seconds shake it for 0.24 seconds; the last offset is 0, which leaves it
    // back on the touch point.
    for (const double offset : {-3, 3, -3, 3, -3, 3, -3, 0}) {
        shake_.add(dragSprite, 0.03).x(touchPoint_.x + offset);
    }
    shake_.play();
    if (table) Time::delay(*this, 0.5, [this] { table->bin.prepare(); });
}

}  // namespace game
