/*
 * Stacks the tooth from images added in drawing order: the white crown, a caries spot if the tooth
 * is sick, then the yellow layer on top. Brushing fades the yellow layer, while drilling shrinks
 * the spot, and the two do not depend on each other.
 */
#include "game/stages/dentist/Tooth.h"

#include <string>

#include "game/core/Setup.h"

namespace game {

namespace {
constexpr double kScale = 0.5;
constexpr Pose kCrown{.scale = kScale, .anchor = kTopCenter};
constexpr int kDirtyPictures = 6;
constexpr double kDrilledEnough = 0.2;
}  // namespace

Tooth::Tooth(Kind kind) {
    touchable = false;
    addImage("tooth_white", kCrown);
    if (kind.sick) makeSick();
    addYellow(kind);
}

void Tooth::makeSick() {
    carFree_ = false;
    caries_ = addImage("cleaner/kariesas", {18.74, 36.76, 3.08, 0.61});
}

void Tooth::addYellow(Kind kind) {
    if (Setup::isGirl()) {
        yellow = addImage(kind.bottom ? "tooth_white_g" : "tooth_white_g2", kCrown);
        return;
    }
    yellow = addImage("dirty" + std::to_string(kind.id % kDirtyPictures + 1), kCrown);
    if (kind.bottom) yellow->scaleX = -kScale;
}

void Tooth::clean() {
    fadeYellow(Setup::toothBrush() ? 1 : 2);
}

void Tooth::clean2() {
    // Only makeSick clears carFree_, so a healthy tooth returns here and its unset caries_ is not
    // touched.
    if (carFree_) return;
    caries_->stopTweens();
    // The time follows the scale that is left: from 0.5 the tween lasts 2, from 0.25 only 1.
    tween(*caries_, caries_->scaleX * 4).position({7, 34}).scale(0.15).then([this] {
        carFree_ = true;
        caries_->alpha = 0;
    });
}

void Tooth::stopCleaning2() {
    if (carFree_) return;
    // The tween ends at 0.15, so at 0.2 or less it is left running and its last step hides the
    // spot.
    if (caries_->scaleX > kDrilledEnough) {
        caries_->stopTweens();
    } else {
        carFree_ = true;
    }
}

}  // namespace game
