/*
 * Wraps a picture in memory as a texture level.
 */
#include "platform/Renderer.h"

#include <algorithm>

namespace platform {

TextureLevel levelOf(Pixels pixels) {
    auto readRows = [rgba = std::move(pixels.rgba),
                     taken = std::size_t{0}](std::span<std::uint8_t> rows) mutable {
        // A refusal takes nothing: with 4 bytes left, a span of 8 fails, yet one of 4 still
        // succeeds.
        if (rgba.size() - taken < rows.size()) return false;
        std::ranges::copy(std::span(rgba).subspan(taken, rows.size()), rows.begin());
        taken += rows.size();
        return true;
    };
    return {pixels.width, pixels.height, std::move(readRows)};
}

}  // namespace platform
