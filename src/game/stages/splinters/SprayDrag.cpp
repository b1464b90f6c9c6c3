#include "game/stages/splinters/SprayDrag.h"

#include <utility>

#include "game/core/SoundManager.h"

namespace game {

namespace {
constexpr std::string_view kAtRest = "spray/spray";
constexpr std::string_view kPressed = "spray/flakonelis2";
}  // namespace

SprayDrag::SprayDrag()
    : DragItem(kType, "Bonkute_stalas"),
      bottle_(dragSprite.addImage(kAtRest, {.scale = 0.9, .anchor = Vec2{0.5, 0.9}})),
      mist_(dragSprite.addImage(
          "seawater/spray",
          {.x = -75, .y = -222, .rotation = -1, .scale = 1.2, .alpha = 0, .anchor = kTopCenter})) {
    popIn(0.4);
}

void SprayDrag::startDrag(Vec2 touchPoint) {
    SoundManager::playSound("Bonkute_paemimas");
    animate(0.4).position(touchPoint + Vec2{0, 50}).scale(1.2).alpha(1);
    hitPoint = touchPoint + Vec2{-70, -205};
    touchable = false;
}

void SprayDrag::stopDrag() {
    if (finished) {
        animate(0.2).alpha(0);
    } else {
        fadeHome(0.2);
    }
}

void SprayDrag::startUsig() {
    if (std::exchange(started_, true)) return;
    tween(mist_, 0.1).alpha(1);
    bottle_.setTexture(kPressed);
}

void SprayDrag::stopUsig() {
    if (!std::exchange(started_, false)) return;
    mist_.stopTweens();
    mist_.alpha = 0;
    bottle_.setTexture(kAtRest);
}

}  // namespace game
