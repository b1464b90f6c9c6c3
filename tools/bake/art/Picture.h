#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// A rectangle in picture pixels.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// One picture of a sheet, worked out into plain SVG and ready to be drawn.
struct Picture {
    std::string name;
    std::filesystem::path file;
    Box canvas;
    Box painted;       ///< The canvas and its bleed.
    double scale = 1;  ///< Stage units to the picture pixel.
    bool isMask = false;
    std::string pack;  ///< The file that it goes into; empty for the folder's own atlas.
    std::string markup;

    /// All that its pixels depend on: pictures with the same recipe look the same.
    std::string recipe() const {
        std::string text;
        for (double number : {painted.x, painted.y, painted.width, painted.height, scale}) {
            text += std::to_string(number) + " ";
        }
        return text + markup;
    }

    std::string place() const { return file.string() + ": picture '" + name + "'"; }
};

}  // namespace bake
