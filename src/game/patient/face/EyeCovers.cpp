/*
 * Runs the lid clip to the frame an expression asks for, and plays a short shut-and-open timeline
 * for a blink. A new expression first stops both kinds of movement, so that they don't fight over
 * the frame.
 */
#include "game/patient/face/EyeCovers.h"

#include "game/patient/face/Emotions.h"

namespace game {

namespace {
constexpr double kSecondsPerFrame = 0.03;
}

EyeCovers::EyeCovers(Side side) : side_(side), blinkMc_(add<Clip>("eyes")) {
    blinkMc_.set({.x = 20, .y = 15, .scale = 0.68});
    blinkMc_.setFrame(Emotions::kAtRest);
    blinkLine_.add(blinkMc_, 0.1).frame(Emotions::kShut).ease(Ease::Linear);
    blinkLine_.add(blinkMc_, 0.1).frame(Emotions::kAtRest).ease(Ease::Linear);
}

void EyeCovers::newEmotion(std::string_view name) {
    blinkLine_.stop();
    stopTweens();

    const Emotions::Expression& expression = Emotions::find(name);
    const int target = side_ == Side::Left ? expression.leftLid : expression.rightLid;
    if (target == Emotions::kLidStays) return;
    if (target == frame()) {
        // Blinks and the constructor move the clip without touching `frame_`, so it is brought
        // into line here.
        frame_ = target;
        return;
    }
    // From rest at 3 to `kHappy` at 10 takes 7 × 0.03 = 0.21 s.
    tween(*this, kSecondsPerFrame * std::abs(target - frame()))
        .value(frame_, target)
        .ease(Ease::Linear)
        .onUpdate([this] { blinkMc_.setFrame(static_cast<int>(frame_)); });
}

void EyeCovers::blink() {
    if (frame() == Emotions::kAtRest) blinkLine_.play();
}

}  // namespace game
