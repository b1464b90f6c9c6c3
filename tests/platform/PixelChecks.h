#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>

#include "platform/Renderer.h"

namespace platform {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kYellow = 0xFFFF00;

/// A picture whose pixel (x, y) is `color(x, y)`, as premultiplied 0xRRGGBBAA.
template <class Color>
Pixels paintPixels(int width, int height, Color color) {
    Pixels pixels{width, height};
    for (int i = 0; i < width * height; ++i) {
        const std::uint32_t rgba = color(i % width, i / width);
        for (const int shift : {24, 16, 8, 0}) pixels.rgba.push_back(rgba >> shift & 0xFF);
    }
    return pixels;
}

inline Pixels solidPixels(int side, std::uint32_t rgba) {
    return paintPixels(side, side, [rgba](int, int) { return rgba; });
}

/// Matches a screenshot whose pixel (x, y) is opaque and 0xRRGGBB, give or take rounding.
MATCHER_P3(Shows, x, y, rgb, "") {
    const std::uint8_t* pixel = &arg.rgba.at((y * arg.width + x) * 4);
    *result_listener << "it is " << +pixel[0] << ' ' << +pixel[1] << ' ' << +pixel[2];
    const auto near = [&](int channel) {
        return std::abs(pixel[channel] - static_cast<int>(rgb >> (16 - 8 * channel) & 0xFF)) <= 2;
    };
    return near(0) && near(1) && near(2) && pixel[3] == 255;
}

}  // namespace platform
