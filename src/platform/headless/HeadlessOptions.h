#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Shell.h"

namespace platform {

/// What the imaginary device of a headless run is like.
struct HeadlessOptions {
    Screen screen;
    std::uint64_t seed = 1;
    std::string appDir;
    std::string storageDir;
    /// Where `Headless::saveWav` puts what the loudspeaker played. Without it nothing is mixed.
    std::optional<std::string> wavFile;
    bool accelerometer = true;
    /// Whether requests and web views are real. Otherwise stand-ins keep the run to itself.
    bool realHttp = false;
    bool realWebView = false;
};

}  // namespace platform
