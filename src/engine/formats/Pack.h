#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/ArmatureData.h"
#include "engine/formats/FontData.h"

namespace engine {

/// What a baked file holds, be it an atlas, a font or the armatures: pictures on pages, and what
/// is built from them. Pages are measured in cells; a cell is one texel of the smallest level.
struct Pack {
    static constexpr int kLevels = 3;
    static constexpr int kMaxPageCells = 1024;

    /// Texels along a cell's side: 4, 2 and 1.
    static constexpr int texelsPerCell(int level) { return 1 << (kLevels - 1 - level); }

    struct Page {
        int width = 0, height = 0;
        std::array<std::string, kLevels> levels;  ///< Compressed premultiplied RGBA, largest first.
    };

    struct Cells {
        int x = 0, y = 0, width = 0, height = 0;
    };

    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
    };

    struct Region {
        std::string name;
        float width = 0, height = 0;  ///< The canvas, in picture pixels.
        Area painted;                 ///< What the cells cover, from the canvas's corner.
        int page = 0;
        Cells cells;  ///< Empty for a picture that is all transparent.
        bool opaque = false;
    };

    std::vector<Page> pages;
    std::vector<Region> regions;
    std::vector<FontData> fonts;
    std::vector<ArmatureData> armatures;
};

/// Says what is wrong with a baked file.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string encodePack(const Pack& pack);

/// Throws `FormatError` unless `bytes` are a whole pack, all of whose indices hold.
Pack decodePack(std::string_view bytes);

}  // namespace engine
