#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Extent {
    int width = 0;
    int height = 0;

    bool operator==(const Extent&) const = default;
};

/// Where the game's picture lies in a window: as large as fits, in the middle, undistorted.
struct Letterbox {
    int left = 0;
    int top = 0;
    Extent size;

    static Letterbox of(Extent picture, Extent window) {
        const double scale = std::min(static_cast<double>(window.width) / picture.width,
                                      static_cast<double>(window.height) / picture.height);
        const auto scaled = [scale](int length) {
            return std::max(1, static_cast<int>(std::lround(length * scale)));
        };
        const Extent size{scaled(picture.width), scaled(picture.height)};
        return {.left = (window.width - size.width) / 2,
                .top = (window.height - size.height) / 2,
                .size = size};
    }
};

}  // namespace platform
