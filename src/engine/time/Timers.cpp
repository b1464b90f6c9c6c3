/*
 * Keeps callbacks with their due times and runs them when `fire` finds the time reached. The clock
 * is whatever `setTime` was last given, so that has to move on before `fire` finds more to do.
 */
#include "engine/time/Timers.h"

#include <algorithm>

namespace engine {

Handle Timers::after(Object& owner, double seconds, Callback callback) {
    return add({{owner}, now_ + seconds, 0, std::move(callback)});
}

Handle Timers::every(Object& owner, double seconds, Callback callback) {
    return add({{owner}, now_ + seconds, seconds, std::move(callback)});
}

void Timers::fire() {
    prune();
    // A callback may add timers and so reallocate `timers_`; the separate list also leaves those
    // out of this round.
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& timer : timers_) {
        if (timer->due <= now_ + kInstant) due.push_back(timer);
    }
    std::ranges::stable_sort(due, {}, [](const auto& timer) { return timer->due; });

    for (const auto& timer : due) {
        // An earlier callback in this round may have cancelled it.
        if (!timer->live()) continue;
        if (timer->interval > 0) {
            // With an interval of 1 and a due time of 5, firing at 8.5 makes the next one 8.5, not
            // 6.
            timer->due = std::max(timer->due + timer->interval, now_);
        } else {
            timer->cancel();
        }
        timer->callback();
    }
}

std::size_t Timers::count() {
    prune();
    return timers_.size();
}

Handle Timers::add(Timer timer) {
    return Handle(timers_.emplace_back(std::make_shared<Timer>(std::move(timer))));
}

void Timers::prune() {
    std::erase_if(timers_, [](const auto& timer) { return !timer->live(); });
}

}  // namespace engine
