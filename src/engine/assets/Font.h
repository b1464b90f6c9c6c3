#pragma once

#include "engine/assets/Atlas.h"

namespace engine {

/// A bitmap font: its measures and its glyphs' pictures.
struct Font {
    FontData measures;
    Atlas pictures;
};

}  // namespace engine
