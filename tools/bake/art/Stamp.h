#pragma once

#include "art/Bitmap.h"
#include "art/Cache.h"
#include "art/Picture.h"
#include "engine/formats/Pack.h"

namespace bake {

/// The cells that repeat a picture's edge on its page, so that no neighbour shows through.
inline constexpr int kRimCells = 1;
inline constexpr int kCellTexels = engine::Pack::texelsPerCell(0);

/// A picture drawn at the largest level and trimmed to whole cells, ready to go on a page.
struct Stamp {
    int width = 0, height = 0;  ///< In cells; 0 if nothing is painted.
    engine::Pack::Area area;    ///< What the cells cover, from the corner of the painted area.
    bool opaque = false;
    std::string compressed;

    Bitmap bitmap() const;
};

Stamp stampOf(const Picture& picture, const Cache& cache);

}  // namespace bake
