/*
 * Shows one centred picture and keeps setting its horizontal position from the gyroscope on a
 * timer.
 */
#include "game/patient/Background.h"

#include "game/core/Game.h"

namespace game {

Background::Background() {
    Image& back = addImage("background3", {.scale = 54.0 / 65, .anchor = kCenter});
    runtime().timers().every(*this, 0.03, [&back] { back.x = Game::gyroscope().xx(); });
}

}  // namespace game
