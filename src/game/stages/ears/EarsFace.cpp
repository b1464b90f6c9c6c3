/*
 * Hides the head's own ears and carries two sick ones in their place, the right one mirrored. The
 * silhouette calls are passed on to those ears.
 */
#include "game/stages/ears/EarsFace.h"

namespace game {

namespace {
constexpr double kEarDepth = 40;
}  // namespace

EarsFace::EarsFace()
    : ausis_sick_left(add<EarSick>(EarSick::Side::Left)),
      ausis_sick_right(add<EarSick>(EarSick::Side::Right)) {
    ear_left.visible = false;
    ear_right.visible = false;
    ausis_sick_right.scaleX = -1;
    carry(ausis_sick_left, kEarDepth, {-170, -55});
    carry(ausis_sick_right, kEarDepth, {170, -55});
    carry(plaukaiTop, 100, {0, 35});  // half its usual way
}

// With the left ear healed the right one is asked. If that is healed too, nothing appears, since
// the ear shows its silhouette only while red.
void EarsFace::showSiluet() {
    (ausis_sick_left.rednessOn() ? ausis_sick_left : ausis_sick_right).showSiluet();
}

void EarsFace::hideSiluets() {
    for (EarSick* ear : sickEars()) ear->hideSiluet();
}

}  // namespace game
