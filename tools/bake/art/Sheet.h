#pragma once

#include <vector>

#include "art/Library.h"
#include "art/Picture.h"
#include "engine/formats/ArmatureData.h"
#include "engine/formats/FontData.h"

namespace bake {

/// Everything that one source file defines, for one palette.
struct Sheet {
    std::vector<Picture> pictures;
    std::vector<engine::ArmatureData> armatures;
    std::vector<engine::FontData> fonts;  ///< Their glyphs are among the pictures.
};

/// Reads `file` with the palette of `child`, or with the common one alone if that is empty.
Sheet readSheet(const std::filesystem::path& file, const Library& library, std::string_view child);

}  // namespace bake
