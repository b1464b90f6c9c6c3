/*
 * Copies, shrinks and pastes blocks of texels for the baker. Callers must keep coordinates inside
 * the bitmap, as nothing here checks them.
 */
#include "art/Bitmap.h"

#include <algorithm>

namespace bake {

std::span<const std::uint8_t> Bitmap::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(texels.data()), texels.size() * sizeof(Texel)};
}

Bitmap Bitmap::cropped(int x, int y, int newWidth, int newHeight) const {
    Bitmap part(newWidth, newHeight);
    for (int row = 0; row < newHeight; ++row)
        std::copy_n(&at(x, y + row), newWidth, &part.at(0, row));
    return part;
}

Bitmap Bitmap::halved() const {
    // An odd last row or column is dropped: a width of 5 gives 2.
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        const Texel* above = &at(0, 2 * y);
        const Texel* below = &at(0, 2 * y + 1);
        for (int x = 0; x < half.width; ++x, above += 2, below += 2) {
            Texel mean;
            for (size_t c = 0; c < mean.size(); ++c) {
                // Adding 2 rounds to nearest: 10, 11, 11 and 11 give 45 / 4 = 11.
                mean[c] = (above[0][c] + above[1][c] + below[0][c] + below[1][c] + 2) / 4;
            }
            half.at(x, y) = mean;
        }
    }
    return half;
}

// Needs a source of at least one texel and `rim` free texels on each side of the target. Clamping
// the row repeats the corners too.
void Bitmap::paste(const Bitmap& source, int x, int y, int rim) {
    for (int row = -rim; row < source.height + rim; ++row) {
        const Texel* from = &source.at(0, std::clamp(row, 0, source.height - 1));
        Texel* to = std::fill_n(&at(x - rim, y + row), rim, from[0]);
        to = std::copy_n(from, source.width, to);
        std::fill_n(to, rim, from[source.width - 1]);
    }
}

}  // namespace bake
