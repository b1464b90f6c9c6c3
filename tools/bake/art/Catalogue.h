#pragma once

#include <map>

#include "art/Sheet.h"

namespace bake {

/// All the art, read and sorted by where it goes. No two things in it clash by name.
struct Catalogue {
    struct Output {
        std::filesystem::path folder;  ///< Where its sheets lie.
        Sheet contents;
    };

    std::map<std::filesystem::path, Output> outputs;  ///< By their place in the assets folder.
    std::vector<Picture> masks;
};

/// The folders of the assets folder that hold nothing but baked art.
inline constexpr std::string_view kBakedFolders[] = {"textures", "fonts", "swf"};

Catalogue readCatalogue(const std::filesystem::path& artFolder);

}  // namespace bake
