/*
 * Plays one tinted clip and one numbered sound on construction, then disposes of itself when the
 * clip completes, so its creator need not remove it.
 */
#include "game/patient/ailments/Explosion.h"

#include <string>

#include "engine/display/Clip.h"
#include "game/core/SoundManager.h"

namespace game {

Explosion::Explosion(std::uint32_t color, int id) {
    touchable = false;
    auto& puff = add<Clip>("explo/explo", 30);
    puff.set({.scale = 1.35, .anchor = kCenter});
    puff.tint = color;
    puff.completed.once(*this, [this] { dispose(); });
    puff.play();
    SoundManager::playSound("D_bakterijos_sprogsta_0" + std::to_string(id), 3);
}

}  // namespace game
