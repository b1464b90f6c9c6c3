/*
 * Reuses one image for all drops: it swells, falls and is hidden again. Its visibility doubles as
 * the busy flag, so oneDrop returns false until the fall has ended.
 */
#include "game/stages/ears/DropsAni.h"

#include "game/core/SoundManager.h"
#include "game/core/Time.h"

namespace game {

DropsAni::DropsAni() : drop_(addImage("pipette/drop", {.anchor = kTopCenter, .visible = false})) {}

bool DropsAni::oneDrop() {
    if (drop_.visible) return false;
    drop_.set({.y = 0, .scale = 0.1, .alpha = 1, .visible = true});
    SoundManager::playSound("Lasiukas_02");
    tween(drop_, 0.1).scale(1).then([this] { fall(); });
    return true;
}

void DropsAni::fall() {
    // This fires 0.1 into a fall of 0.2, while the drop is still fading.
    if (callback) Time::delay(*this, 0.1, callback);
    tween(drop_, 0.2).y(30).alpha(0).then([this] { drop_.visible = false; });
}

}  // namespace game
