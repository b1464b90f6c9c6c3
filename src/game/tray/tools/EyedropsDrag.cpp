/*
 * The eye drops in hand: `startDrag` tips the bottle and places the nozzle, and `startUsig` begins
 * a loop of falling drops that lasts until `stopUsig`.
 */
#include "game/tray/tools/EyedropsDrag.h"

#include <utility>

#include "game/core/SoundManager.h"

namespace game {

EyedropsDrag::EyedropsDrag()
    : DragItem(kType),
      nozzle_(add()),
      drop_(nozzle_.addImage("drop", {.alpha = 0, .anchor = kTopCenter})) {
    dragSprite.addImage("eyedrops/eyedrops", {.anchor = Vec2{0.5, 1}});
    // The nozzle was added after the sprite, so the bottle is brought forward to cover the drop's
    // start.
    dragSprite.toFront();
    hitPoint = {-110, 10};
}

void EyedropsDrag::startDrag(Vec2 touchPoint) {
    animate(0.4).position(touchPoint + Vec2{30, -50}).rotation(-2).scale(1.2).alpha(1);
    hitPoint = touchPoint + Vec2{-110, 40};
    nozzle_.setPosition(hitPoint - Vec2{0, 25});
    touchable = false;
}

void EyedropsDrag::stopDrag() {
    animate(0.2).alpha(0).then([this] {
        jumpHome();
        dragSprite.setScale(0.2);
        animate(0.3).scale(1);
    });
}

void EyedropsDrag::reset() {
    dragSprite.rotation = 0;
}

void EyedropsDrag::startUsig() {
    // A repeated call must not start a second loop.
    if (!std::exchange(dripping_, true)) drip();
}

void EyedropsDrag::stopUsig() {
    dripping_ = false;
    // This is what ends the loop, as `drip` never looks at `dripping_`.
    drop_.stopTweens();
    drop_.alpha = 0;
}

void EyedropsDrag::drip() {
    SoundManager::playSound("waterDrop");
    drop_.set({.y = 0, .scale = 0.1, .alpha = 1});
    tween(drop_, 0.1).scale(0.5);
    // The fall waits 0.1 seconds for the drop to swell, then calls `drip` again, giving a drop
    // every 0.3 seconds.
    tween(drop_, 0.2).y(30).alpha(0).delay(0.1).then([this] { drip(); });
}

}  // namespace game
