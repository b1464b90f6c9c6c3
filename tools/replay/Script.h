#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace replay {

/// One line of a script. Each verb uses only some of the fields.
struct Command {
    enum class Verb { Wait, Down, Up, Move, Tap, Back, Deactivate, Activate, Until, Shot };

    Verb verb;
    int line = 0;
    int finger = 0;
    engine::Vec2 point;  ///< in the design area
    double seconds = 0;
    std::string text;
};

using Script = std::vector<Command>;

/// Why a script was not played to its end. The text names the line.
class Failure : public std::runtime_error {
public:
    /// The values are the exit statuses of getwell-replay.
    enum class Kind { UntilFailed = 1, BadScript = 2 };

    Failure(Kind kind, int line, const std::string& problem)
        : std::runtime_error("line " + std::to_string(line) + ": " + problem), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

/// Throws `Failure` for the first line that is not a command.
Script parseScript(const std::string& text);

}  // namespace replay
