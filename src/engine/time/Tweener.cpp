/*
 * Holds the running tweens and moves them once a frame: `advance` signals the timelines first,
 * then moves the tweens that stand alone, and drops the finished ones last.
 */
#include "engine/time/Tweener.h"

namespace engine {

Tween& Tweener::start(Object& owner, Object& target, double seconds) {
    return *tweens_.emplace_back(std::make_shared<Tween>(owner, target, seconds));
}

void Tweener::stopAllOf(const Object& target) {
    for (const auto& tween : tweens_) {
        if (tween->target_.is(target)) tween->stop();
    }
}

void Tweener::advance(double seconds) {
    // Tweens that the callbacks start begin with the next frame.
    const auto running = tweens_;
    timelines_.dispatch(seconds);
    for (const auto& tween : running) {
        // A timeline's step is in this list so that `takeOver` and `stopAllOf` reach it, but its
        // timeline moves it; doing so here too would count the frame twice.
        if (tween->live() && !tween->inTimeline_) tween->advance(seconds);
    }
    prune();
}

std::size_t Tweener::count() {
    prune();
    return tweens_.size() + timelines_.listenerCount();
}

void Tweener::takeOver(const Tween& winner) {
    for (const auto& tween : tweens_) {
        if (tween->begun_ && tween->live()) tween->yieldTo(winner);
    }
}

void Tweener::prune() {
    std::erase_if(tweens_, [](const auto& tween) { return !tween->live(); });
}

}  // namespace engine
