#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace bake {

/// Rows of premultiplied RGBA texels, from the top.
struct Bitmap {
    using Texel = std::array<std::uint8_t, 4>;

    Bitmap(int width, int height) : width(width), height(height), texels(width * height) {}

    Texel& at(int x, int y) { return texels[y * width + x]; }
    const Texel& at(int x, int y) const { return texels[y * width + x]; }
    int alphaAt(int x, int y) const { return at(x, y)[3]; }
    std::span<const std::uint8_t> bytes() const;

    Bitmap cropped(int x, int y, int newWidth, int newHeight) const;
    /// Half as wide and high; each texel is the mean of four.
    Bitmap halved() const;
    /// Copies `source` to `x`, `y` and repeats its outermost texels `rim` times around it.
    void paste(const Bitmap& source, int x, int y, int rim);

    int width, height;
    std::vector<Texel> texels;
};

}  // namespace bake
