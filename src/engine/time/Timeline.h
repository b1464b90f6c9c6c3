#pragma once

#include <deque>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/time/Tween.h"

namespace engine {

/// Tweens that run one after the other. Keep it as a member of its owner, add the steps, and then
/// `play` or `loop` it. It stops for good at a step whose target has been disposed.
class Timeline {
public:
    explicit Timeline(Object& owner) : owner_(owner) {}
    ~Timeline() { clear(); }
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    /// Appends a step. Its `delay` is a pause before it.
    Tween& add(Object& target, double seconds);
    /// Appends a step that moves nothing; `wait(1).then(...)` calls something a second later.
    Tween& wait(double seconds) { return add(owner_, seconds); }

    /// Runs the steps once, from the beginning.
    void play() { start(false); }
    /// Runs them from the beginning, over and over.
    void loop() { start(true); }
    /// Halts where it stands.
    void stop() { ticks_.cancel(); }
    /// Goes on from where it was stopped.
    void resume();
    /// Stops and forgets the steps.
    void clear();

    bool playing() const { return ticks_.active(); }

private:
    void start(bool looped);
    void enter(std::size_t index);
    void leaveStep();
    void advance(double seconds);

    Object& owner_;
    std::deque<Tween> steps_;
    std::shared_ptr<Tween> current_;  ///< a running copy of the step at `index_`
    std::size_t index_ = 0;
    bool looped_ = false;
    Handle ticks_;
};

}  // namespace engine
