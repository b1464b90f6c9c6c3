/*
 * Washing cross-fades two pictures that lie on each other; the spot counts as clear at once,
 * before the fades end.
 */
#include "game/stages/splinters/Gall.h"

namespace game {

Gall::Gall(const std::string& texture)
    : dirty_(addImage(texture, {.anchor = kCenter})),
      clean_(addImage(texture + "w", {.alpha = 0, .anchor = kCenter})) {}

void Gall::clear() {
    isClear_ = true;
    tween(dirty_, 1).alpha(0);
    tween(clean_, 0.3).alpha(1);
}

}  // namespace game
