#pragma once

#include "game/core/Engine.h"

namespace game::DragUtil {

/// Marks a node that a layout editor may move. The game has no such editor, so the node only
/// becomes touchable.
inline void initDrag(Node& node) {
    node.touchable = true;
}

}  // namespace game::DragUtil
