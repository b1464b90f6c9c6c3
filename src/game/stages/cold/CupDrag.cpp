/*
 * Tilts a held cup and counts its tea down. Sipping lets the first drink() through and turns
 * repeats away until stopDrink() halts level and tilt together. On release an empty cup fades out
 * for good, while one with tea left goes home with its tea level again.
 */
#include "game/stages/cold/CupDrag.h"

#include "game/core/SoundManager.h"

namespace game {

namespace {
constexpr Pose kTeaAtRest{14, 10, 0};
constexpr Pose kTeaInHand{6, 2, 0.3};
constexpr Pose kTeaPouredOut{25, 25, 1.2};
constexpr double kTiltSeconds = 5;
}  // namespace

CupDrag::CupDrag() : DragItem(kType, "Puodukas_stalas"), tea_(addTea()) {
    dragSprite.addImage("cup/cup");
    dragSprite.pivotY = 20;
    homeEase = Ease::QuadOut;
}

Image& CupDrag::addTea() {
    dragSprite.addImage("cup/back", {.x = -1, .y = -18});
    return dragSprite.addImage("cup/tea", kTeaAtRest);
}

void CupDrag::startDrag(Vec2 touchPoint) {
    SoundManager::playSound("Puodukas_paemimas");
    hitPoint = touchPoint + Vec2{-50, -75};
    animate(0.4).position(hitPoint).rotation(-0.3).scale(1.2).alpha(1);
    tween(tea_, 0.4).to(kTeaInHand);
}

void CupDrag::stopDrag() {
    tea_.stopTweens();
    if (drinkLevel == 0) return fadeAway(0.3);
    fadeHome(0.3, [this] {
        dragSprite.setPosition({50, 80});
        tween(dragSprite, 0.3).position({});
        tea_.set(kTeaAtRest);
    });
}

void CupDrag::drink() {
    if (!sipping_.start()) return;
    tween(tea_, kTiltSeconds).to(kTeaPouredOut).ease(Ease::Linear);
    tween(dragSprite, kTiltSeconds).rotation(-1).ease(Ease::Linear).onUpdate([this] {
        // The tilt runs on after the last drop, so the test for a level above 0 keeps emptied to
        // one signal per filling. At 60 updates a second, 100 reaches 0 after about 1.7 of the 5
        // seconds.
        if (drinkLevel > 0 && --drinkLevel == 0) emptied.dispatch();
    });
}

void CupDrag::stopDrink() {
    if (!sipping_.stop()) return;
    tea_.stopTweens();
    dragSprite.stopTweens();
}

void CupDrag::reset() {
    drinkLevel = 100;
    tea_.set(kTeaAtRest);
    dragSprite.rotation = 0;
}

}  // namespace game
