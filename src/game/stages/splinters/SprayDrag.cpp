/*
 * Gives the shared spray bottle its soap look, and on release fades it away if `finished` is set,
 * or home if not.
 */
#include "game/stages/splinters/SprayDrag.h"

namespace game {

namespace {

constexpr SprayBottle::Look kLook{
    .atRest = "spray/spray",
    .pressed = "spray/flakonelis2",
    .foot = {0.5, 0.9},
    .mist = {.x = -75, .y = -222, .rotation = -1},
    .reach = {-70, -205},
};

}  // namespace

SprayDrag::SprayDrag() : SprayBottle(kType, kLook) {}

void SprayDrag::stopDrag() {
    finished ? fadeAway(0.2) : fadeHome(0.2);
}

}  // namespace game
