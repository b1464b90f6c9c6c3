#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "platform/gles/Letterbox.h"

namespace platform {

/// The real device: a window, its graphics and the loudspeaker. It must outlive the game on it.
class Desktop {
public:
    struct Options {
        /// The size of the game's picture; by default a portrait one that suits the display.
        std::optional<Extent> screen;
        bool fullScreen = false;
        std::string appDir;
        std::string storageDir;
        bool sound = true;
        /// For measuring: a frame does not wait for the display, but is finished when it is shown.
        bool timedFrames = false;
    };

    /// Throws `DeviceError` without a display or without OpenGL ES 3. Sound is not a must.
    explicit Desktop(const Options& options);
    ~Desktop();

    Platform platform();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
