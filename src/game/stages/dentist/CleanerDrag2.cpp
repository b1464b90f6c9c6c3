/*
 * Carries the brush tilted beside the finger; on release it fades out if the teeth are done and
 * goes home if not.
 */
#include "game/stages/dentist/CleanerDrag2.h"

#include "game/core/SoundManager.h"

namespace game {

CleanerDrag2::CleanerDrag2() : DragItem(kType, "Sepetelis_stalas") {
    dragSprite.addImage("cleaner/brush");
    dragSprite.set({.anchor = Vec2{0.5, 1 / 1.2}});
}

void CleanerDrag2::startDrag(Vec2 touchPoint) {
    SoundManager::playSound("Sepetelis_paemimas");
    animate(0.4).position(touchPoint + Vec2{-20, -20}).rotation(-2.2).scale(1.2).alpha(1);
    // The tip works up and left of the finger: a touch at (400, 300) cleans at (250, 185).
    hitPoint = touchPoint + Vec2{-150, -115};
}

void CleanerDrag2::stopDrag() {
    if (finished) {
        animate(0.2).alpha(0);
    } else {
        fadeHome(0.3);
    }
}

}  // namespace game
