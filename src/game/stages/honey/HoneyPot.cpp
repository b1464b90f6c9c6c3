/*
 * Lifting the pot swells it and tells the listeners of onRemove; letting go drops it 300 units as
 * it fades, then disposes of it.
 */
#include "game/stages/honey/HoneyPot.h"

namespace game {

HoneyPot::HoneyPot() : inner_(add()) {
    inner_.addImage("honney_pot", {.anchor = kCenter});
    allowLift(inner_);
}

void HoneyPot::onLift() {
    toFront();
    tween(inner_, 0.3).scale(1.2).ease(Ease::BackOut);
    onRemove.dispatch();
}

void HoneyPot::onRelease() {
    touchable = false;
    tween(*this, 0.4).y(y + 300).alpha(0).then([this] { dispose(); });
}

}  // namespace game
