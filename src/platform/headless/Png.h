#pragma once

#include <string>

#include "platform/Renderer.h"

namespace platform {

/// Writes a screenshot as a PNG file; false if that fails.
bool writePng(const Pixels& pixels, const std::string& path);

}  // namespace platform
