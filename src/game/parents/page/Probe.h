#pragma once

#include <optional>
#include <string>

#include "game/core/Engine.h"

namespace game {

/// Watches whether a web address answers. It reports its first finding, and then every change.
class Probe : public Object {
public:
    explicit Probe(std::string address) : address_(std::move(address)) {}

    /// Starts afresh, also while it runs.
    void start();
    void stop() { waiting_.cancel(); }

    Signal<bool> reported;  ///< whether the address can be reached

private:
    void ask();

    std::string address_;
    std::optional<bool> reachable_;
    Handle waiting_;  ///< for the answer, or for the time to ask again
};

}  // namespace game
