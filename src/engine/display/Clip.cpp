/*
 * Steps an image through its frames on the frame clock, carrying time left over from one tick into
 * the next.
 */
#include "engine/display/Clip.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/assets/AssetManager.h"

namespace engine {

Clip::Clip(std::string_view prefix, double framesPerSecond)
    : frames_(runtime().assets().getTextures(prefix)), frameSeconds_(1 / framesPerSecond) {
    setFrame(0);
}

void Clip::setFrame(int frame) {
    frame_ = frame;
    // Without frames the upper bound would be -1, which clamp does not allow.
    if (!frames_.empty()) setTexture(frames_[std::clamp(frame, 0, frameCount() - 1)]);
}

void Clip::start(bool looped) {
    looped_ = looped;
    // A clip already playing only changes its looping, and is not ticked twice.
    if (ticks_.active()) return;
    shownFor_ = 0;
    ticks_ = runtime().frameClock.listen(*this, [this](double seconds) { advance(seconds); });
}

void Clip::advance(double seconds) {
    for (shownFor_ += seconds; shownFor_ >= frameSeconds_ - kInstant; shownFor_ -= frameSeconds_) {
        const bool atEnd = frame_ + 1 >= frameCount();
        if (atEnd && !looped_) {
            // Stopping first lets a listener of completed play the clip again.
            stop();
            return completed.dispatch();
        }
        setFrame(atEnd ? 0 : frame_ + 1);
    }
}

}  // namespace engine
