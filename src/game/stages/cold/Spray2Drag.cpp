/*
 * Gives the shared spray bottle its pictures and measures, and on release sends it home, or hides
 * it if its work is finished.
 */
#include "game/stages/cold/Spray2Drag.h"

namespace game {

namespace {

constexpr SprayBottle::Look kLook{
    .atRest = "spray/spray2",
    .pressed = "spray/spray2_c",
    .foot = {0.5, 0.95},
    .mist = {.x = 53.44, .y = -331.69, .rotation = 0.36},
    .mistBehind = true,
    .reach = {54, -330},
};

}  // namespace

Spray2Drag::Spray2Drag() : SprayBottle(kType, kLook) {
    homeEase = Ease::QuadOut;
}

void Spray2Drag::stopDrag() {
    if (finished) {
        dragSprite.visible = false;
    } else {
        fadeHome(0.2);
    }
}

}  // namespace game
