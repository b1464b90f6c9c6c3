/*
 * Fades a tooth's yellow layer bit by bit as the tool comes and goes.
 */
#include "game/stages/dentist/ITooth.h"

namespace game {

namespace {
constexpr double kCleanEnough = 0.3;
}  // namespace

void ITooth::fadeYellow(double toothTime) {
    if (isClean_) return;
    yellow->stopTweens();
    // Time shrinks with the alpha left, which keeps the pace even: with `toothTime` 2, alpha 0.5
    // takes 1 s.
    yellow->tween(*yellow, yellow->alpha * toothTime).alpha(0).then([this] { isClean_ = true; });
}

void ITooth::stopCleaning() {
    if (isClean_) return;
    if (yellow->alpha > kCleanEnough) {
        yellow->stopTweens();
    } else {
        isClean_ = true;
    }
}

}  // namespace game
