#pragma once

#include "game/core/Engine.h"

namespace game::DebugDraw {

/// Lays an empty sheet over the game, for a developer's marks. It measures in stage units, of which
/// `scale` go to a pixel of `stage`, the native display list.
inline void setup(Node& stage, double scale) {
    stage.add().setScale(1 / scale);
}

}  // namespace game::DebugDraw
