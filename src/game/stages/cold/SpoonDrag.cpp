/*
 * Empties a spoon by shrinking the picture of its medicine; whether that picture still exists is
 * what full() reports, and so decides if the spoon goes home or fades away.
 */
#include "game/stages/cold/SpoonDrag.h"

namespace game {

namespace {
constexpr Pose kFull{-27.64, -34.57, 0, 1.3};
constexpr Pose kLastDrop{-26.43, -27.28, 0, 0.3};
constexpr double kSecondsToEmpty = 1.5;
}  // namespace

SpoonDrag::SpoonDrag() : DragItem(kType, "Bonkutete_su_pipete_paemimas") {
    dragSprite.addImage("drugs/spoon", {.x = -30, .y = -125});
    liq_ = dragSprite.addImage("drugs/liquid/spoon_lic0001", kFull);
    homeEase = Ease::QuadOut;
}

void SpoonDrag::startDrag(Vec2 touchPoint) {
    playItemSound();  // it clinks the same both ways
    animate(0.4).position(touchPoint + Vec2{-150, 120}).scale(1.2).alpha(1);
    hitPoint = touchPoint + Vec2{-170, 100};
}

void SpoonDrag::stopDrag() {
    full() ? fadeHome(0.3) : fadeAway(0.3);
}

void SpoonDrag::emptySpoon() {
    if (!sipping_.start() || !full()) return;
    // The time follows what is left, so a pause does not change the pace: scale 1.3 leaves 1 and
    // takes 1.5 seconds, scale 0.8 leaves 0.5 and takes 0.75.
    const double shareLeft = liq_->scaleX - *kLastDrop.scale;
    tween(*liq_, shareLeft * kSecondsToEmpty).to(kLastDrop).ease(Ease::Linear).then([this] {
        liq_->dispose();
    });
}

void SpoonDrag::stop() {
    if (sipping_.stop() && full()) liq_->stopTweens();
}

}  // namespace game
