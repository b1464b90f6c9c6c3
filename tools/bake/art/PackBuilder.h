#pragma once

#include "art/Cache.h"
#include "art/Sheet.h"

namespace bake {

/// The bytes of the baked file that holds `contents`, whose sheets lie under `folder`.
std::string buildPack(const Sheet& contents, const std::filesystem::path& folder,
                      const Cache& cache);

}  // namespace bake
