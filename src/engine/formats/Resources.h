#pragma once

#include <span>
#include <string_view>

namespace engine {

/// Something compiled into the program: a hit mask or an emitter's configuration.
struct Resource {
    std::string_view name;
    /// A mask's rows from the top, a bit a pixel with the lowest first; a configuration's text.
    std::string_view bytes;
    int width = 0, height = 0;  ///< Of a mask.
};

// Defined by the source that the art bake writes.
std::span<const Resource> compiledMasks();
std::span<const Resource> compiledParticles();
/// Only names: the art's files, from the assets folder, so that a lost one can be named.
std::span<const Resource> bakedFiles();

}  // namespace engine
