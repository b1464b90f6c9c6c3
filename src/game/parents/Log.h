#pragma once

#include <string>

#include "game/core/Engine.h"
#include "game/parents/LogLine.h"

namespace game {

/// A text log on the screen, for developers. It gathers lines whether it is shown or not, and
/// touches pass through it.
class Log {
public:
    /// Makes the window on `stage` and shows it. It comes before any other use.
    static void init(Node& stage, const Rect& area, double fontSize = 10);

    static bool visible();
    /// Showing the window puts it on top.
    static void setVisible(bool visible);

    template <class... Values>
    static void print(const Values&... values) {
        append(logLine(values...));
    }
    static const std::string& text();

private:
    static void append(const std::string& line);
};

}  // namespace game
