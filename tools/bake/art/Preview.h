#pragma once

#include "art/Sheet.h"

namespace bake {

/// Writes a PNG of every picture with its name and canvas, and a film strip of every animation.
void writePreview(const Sheet& sheet, double zoom, const std::filesystem::path& png);

}  // namespace bake
