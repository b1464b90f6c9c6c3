#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// Times closer together than this count as the same, whatever rounding has done to them.
inline constexpr double kInstant = 1e-6;

/// Wall-clock timers. They go on while the engine is stopped, and fire between frames.
class Timers {
public:
    using Callback = std::function<void()>;

    explicit Timers(double now) : now_(now) {}

    /// Calls once. Even with no delay the call comes at the timers' next turn, never at once.
    Handle after(Object& owner, double seconds, Callback callback);
    /// Calls again and again. Calls missed in a stall are not made up for.
    Handle every(Object& owner, double seconds, Callback callback);

    /// Sets the time from which new timers count.
    void setTime(double now) { now_ = now; }
    /// Fires the timers that are due, the earliest first.
    void fire();

    std::size_t count();

private:
    struct Timer : Pending {
        double due;
        double interval;  ///< zero for a single call
        Callback callback;
    };

    Handle add(Timer timer);
    void prune();

    double now_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
