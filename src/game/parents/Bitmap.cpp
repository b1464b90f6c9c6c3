/*
 * Turns a decoded picture into a texture, and lets a caller cap its height so that a long picture
 * loses its lower part.
 */
#include "game/parents/Bitmap.h"

#include <algorithm>
#include <limits>

namespace game {

TextureRef textureOf(const Bitmap& bitmap) {
    return textureOf(bitmap, std::numeric_limits<double>::infinity());
}

TextureRef textureOf(const Bitmap& bitmap, double tallest) {
    if (!bitmap || bitmap->rgba.empty()) return nullptr;
    const double width = bitmap->width;
    // A picture 200 wide and 400 high with a limit of 0.5 gets a height of 100 and a v range that
    // ends at 0.25, so it is cropped and not squashed.
    const double height = std::min<double>(bitmap->height, width * tallest);
    const auto source = [bitmap] { return std::vector{platform::levelOf(*bitmap)}; };
    return std::make_shared<Texture>(
        Texture{.page = std::make_shared<TexturePage>(runtime().platform().renderer, source),
                .size = {width, height},
                .painted = {0, 0, width, height},
                .uv = {0, 0, 1, height / bitmap->height}});
}

}  // namespace game
