/*
 * Feeds the game its queued events in order and moves the virtual clock forward when it sleeps.
 */
#include "platform/headless/HeadlessShell.h"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {

std::optional<Event> HeadlessShell::nextEvent() {
    if (events_.empty()) return std::nullopt;
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

void HeadlessShell::sleepUntil(double time) {
    // A request to keep pace holds for one sleep. The real wait comes before the clock moves,
    // since afterwards no time would be left to wait.
    if (std::exchange(keepingPace_, false)) {
        std::this_thread::sleep_for(std::chrono::duration<double>(time - now()));
    }
    transcript_.advanceTo(time);
}

void HeadlessShell::trace(std::string_view line) {
    transcript_.add("trace", std::string(line));
}

void HeadlessShell::reportMissing(std::string_view name) {
    transcript_.add("missing", std::string(name));
}

}  // namespace platform
