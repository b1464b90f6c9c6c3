#pragma once

#include <string>

#include "bench/Samples.h"
#include "platform/sdl/Desktop.h"

namespace bench {

/// A window of 640 by 960 whose frames do not wait for the display but are finished when drawn.
platform::Desktop::Options windowOptions(const std::string& appDir);

/// Runs in a process of its own and ends it as soon as its frame is on the screen: "bare" opens a
/// window without sound and draws nothing in it, "title" starts the game.
[[noreturn]] void runProbe(const std::string& name, const std::string& appDir);

struct ProbeFigures {
    Samples milliseconds;
    Samples peakMiB;
};

/// Starts this program as that probe and times it.
void measureProbe(const std::string& name, const std::string& appDir, ProbeFigures& figures);

/// This process's peak resident memory.
double peakMiB();

}  // namespace bench
