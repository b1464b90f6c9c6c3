#pragma once

#include <memory>

#include "game/core/Engine.h"

namespace game {

/// A picture that came from outside the game's atlases. It takes no texture until it is shown.
using Bitmap = std::shared_ptr<const platform::Pixels>;

/// A texture of the bitmap's size. Null for a bitmap that is absent or empty.
TextureRef textureOf(const Bitmap& bitmap);

/// The same, cut off below where it is more than `tallest` times as high as wide.
TextureRef textureOf(const Bitmap& bitmap, double tallest);

}  // namespace game
