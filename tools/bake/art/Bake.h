#pragma once

#include "art/Cache.h"

namespace bake {

/// Brings the atlases, fonts and armatures under `assets` in line with the art folder.
void bakeAssets(const std::filesystem::path& art, const std::filesystem::path& assets,
                const Cache& cache);

/// Writes the C++ source that holds the art's hit masks and the files of `particles`.
void bakeResources(const std::filesystem::path& art, const std::filesystem::path& particles,
                   const std::filesystem::path& source);

}  // namespace bake
