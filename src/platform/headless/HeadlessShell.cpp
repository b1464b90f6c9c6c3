#include "platform/headless/HeadlessShell.h"

namespace platform {

std::optional<Event> HeadlessShell::nextEvent() {
    if (events_.empty()) return std::nullopt;
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

void HeadlessShell::trace(std::string_view line) {
    transcript_.add("trace", std::string(line));
}

void HeadlessShell::reportMissing(std::string_view name) {
    transcript_.add("missing", std::string(name));
}

}  // namespace platform
