/*
 * Plays a list of stored tweens one at a time. `enter` puts a copy of a step into the tweener's
 * list, and a listener on `timelines_` drives that copy through `advance`, which enters the next
 * step when one ends. The stored steps stay unchanged, so a loop can run them again.
 */
#include "engine/time/Timeline.h"

#include "engine/Runtime.h"

namespace engine {

Tween& Timeline::add(Object& target, double seconds) {
    Tween& step = steps_.emplace_back(owner_, target, seconds);
    step.inTimeline_ = true;
    return step;
}

void Timeline::resume() {
    if (playing() || !current_) return;
    ticks_ =
        runtime().tweener().timelines_.listen(owner_, [this](double seconds) { advance(seconds); });
}

void Timeline::clear() {
    stop();
    leaveStep();
    steps_.clear();
}

void Timeline::start(bool looped) {
    looped_ = looped;
    stop();
    enter(0);
    resume();
}

void Timeline::enter(std::size_t index) {
    leaveStep();
    if (index == steps_.size()) return stop();
    index_ = index;
    current_ = std::make_shared<Tween>(steps_[index]);
    runtime().tweener().tweens_.push_back(current_);
}

void Timeline::leaveStep() {
    if (current_) current_->over_ = true;
    current_.reset();
}

void Timeline::advance(double seconds) {
    // At most one round a frame, so that a loop of no length cannot hang the game.
    for (std::size_t left = steps_.size(); left > 0 && playing(); --left) {
        // This second reference keeps the running copy alive when its callback calls `play` or
        // `clear`, which reset `current_`.
        const auto step = current_;
        if (!step->live()) return enter(steps_.size());
        // With steps of 0.1 s, a frame of 0.25 s ends two of them and hands 0.05 s to the third.
        seconds = step->advance(seconds);
        const bool redirected = current_ != step;  // by the step's own callback
        if (seconds < 0 || redirected) return;
        enter(looped_ ? (index_ + 1) % steps_.size() : index_ + 1);
    }
}

}  // namespace engine
