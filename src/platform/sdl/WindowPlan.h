#pragma once

#include <optional>

#include "platform/gles/Letterbox.h"

namespace platform {

/// How large the game's picture and its window are on a given desktop.
struct WindowPlan {
    Extent picture;
    Extent window;

    /// The picture asked for, or a portrait one that leaves room for the window's frame.
    static WindowPlan windowed(std::optional<Extent> wanted, Extent desktop);
    /// The picture asked for, or as much of the monitor as a portrait picture can cover.
    static WindowPlan fullScreen(std::optional<Extent> wanted, Extent monitor);
};

}  // namespace platform
