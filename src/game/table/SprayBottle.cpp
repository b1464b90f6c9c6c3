/*
 * Shows a bottle at rest or pressed, with mist only while it is pressed. startDrag() sets the pose
 * and the tip, then startUsig() and stopUsig() switch the picture by way of started_, so repeated
 * or unpaired calls do no harm.
 */
#include "game/table/SprayBottle.h"

#include <utility>

#include "game/core/SoundManager.h"

namespace game {

SprayBottle::SprayBottle(std::string_view type, const Look& look)
    : DragItem(type, "Bonkute_stalas"),
      look_(look),
      bottle_(dragSprite.addImage(look.atRest, {.scale = 0.9, .anchor = look.foot})),
      mist_(
          dragSprite.addImage("seawater/spray", {.scale = 1.2, .alpha = 0, .anchor = kTopCenter})) {
    mist_.set(look.mist);
    if (look.mistBehind) bottle_.toFront();
    popIn(0.4);
}

void SprayBottle::startDrag(Vec2 touchPoint) {
    SoundManager::playSound("Bonkute_paemimas");
    animate(0.4).position(touchPoint + Vec2{0, 50}).scale(1.2).alpha(1);
    // Set at once for the final pose, although the picture takes 0.4 seconds to get there.
    hitPoint = touchPoint + look_.reach;
    touchable = false;
}

void SprayBottle::startUsig() {
    if (std::exchange(started_, true)) return;
    tween(mist_, 0.1).alpha(1);
    bottle_.setTexture(look_.pressed);
}

void SprayBottle::stopUsig() {
    if (!std::exchange(started_, false)) return;
    // A fade-in still running would bring the mist back after its alpha is set to 0.
    mist_.stopTweens();
    mist_.alpha = 0;
    bottle_.setTexture(look_.atRest);
}

}  // namespace game
