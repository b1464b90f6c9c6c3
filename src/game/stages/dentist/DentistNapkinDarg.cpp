/*
 * Shows the bib only between pick-up and release.
 */
#include "game/stages/dentist/DentistNapkinDarg.h"

namespace game {

DentistNapkinDarg::DentistNapkinDarg() : DragItem(kType) {
    dragSprite.addImage("dentistnapkin/dentistnapkin", {.anchor = kCenter});
    dragSprite.alpha = 0;
}

void DentistNapkinDarg::startDrag(Vec2 touchPoint) {
    animate(0.2).position(touchPoint).scale(1.2).alpha(1);
    hitPoint = touchPoint + Vec2{4, -30};
    touchable = false;
}

void DentistNapkinDarg::stopDrag() {
    // The jump home waits until the bib is invisible; half size is what the next pick-up grows
    // from.
    animate(0.2).alpha(0).then([this] {
        jumpHome();
        dragSprite.set({.scale = 0.5, .alpha = 0});
    });
}

}  // namespace game
