#pragma once

#include <functional>

#include "game/core/Engine.h"

namespace game {

/// The delays of the game's scripts. They run on the wall clock, so they also fire while the engine
/// is stopped, and leaving a stage cancels them all.
class Time {
public:
    /// Calls `action` once after `seconds`, unless `owner` has been disposed by then.
    static Handle delay(Object& owner, double seconds, std::function<void()> action);
    static void clearDelay(const Handle& delay) { delay.cancel(); }
    static void clearAllDelays();
};

}  // namespace game
