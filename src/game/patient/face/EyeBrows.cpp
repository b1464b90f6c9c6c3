/*
 * Looks up the brow pose of an expression, or takes a pose number directly, and tweens both clips
 * to it within 0.3 s.
 */
#include "game/patient/face/EyeBrows.h"

#include "game/patient/face/Emotions.h"

namespace game {

EyeBrows::EyeBrows() : ani_(add<Clip>("eyebrow")), anir_(add<Clip>("eyebrow")) {
    setScale(0.6);
    ani_.set({.x = -94, .scale = 1.1, .anchor = kCenter});
    // The same clip serves both sides, mirrored here by the negative scale.
    anir_.set({.x = 94, .scale = 1.1, .scaleX = -1.1, .anchor = kCenter});
}

void EyeBrows::newEmotion(std::string_view name) {
    takePose(Emotions::find(name).brows);
}

void EyeBrows::takePose(int number) {
    // Zero has no row in the pose table.
    if (number == Emotions::kBrowsStay) return;
    const auto move = [this](Clip& clip, const Emotions::Brow& brow) {
        tween(clip, 0.3).to({brow.x, brow.y, brow.rotation}).frame(brow.frame);
    };
    move(ani_, Emotions::browPose(number).left);
    move(anir_, Emotions::browPose(number).right);
}

}  // namespace game
