/*
 * Runs delays on the engine's timers and keeps their handles, so that one call can cancel them
 * together.
 */
#include "game/core/Time.h"

namespace game {

namespace {

struct Delays {
    std::vector<Handle> pending;
};

}  // namespace

Handle Time::delay(Object& owner, double seconds, std::function<void()> action) {
    auto& pending = perRun<Delays>().pending;
    // Drops the handles of finished or cancelled delays, which would otherwise pile up.
    std::erase_if(pending, [](const Handle& delay) { return !delay.active(); });
    return pending.emplace_back(runtime().timers().after(owner, seconds, std::move(action)));
}

void Time::clearAllDelays() {
    for (const Handle& delay : perRun<Delays>().pending) delay.cancel();
}

}  // namespace game
