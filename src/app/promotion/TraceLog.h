#pragma once

#include "engine/Runtime.h"
#include "game/parents/LogLine.h"

namespace game {

/// Writes the values as one "[LOG]" line of the trace log.
template <class... Values>
void log(const Values&... values) {
    engine::trace("[LOG] " + logLine(values...));
}

}  // namespace game
