#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

enum class Phase { Began, Moved, Stationary, Ended };

/// One finger on the screen.
struct Touch {
    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position;  ///< in stage coordinates; on an overlay, in screen pixels

    Vec2 in(const Node& space) const;
};

/// Tells a node that one finger on it, or on something inside it, has landed, moved or lifted.
struct TouchEvent {
    /// The finger that changed.
    Touch touch;
    /// All fingers on the node in the order they landed; the others are `Stationary`.
    std::vector<Touch> touches;
    /// Set it to keep the event from the node's ancestors.
    bool stopped = false;
};

}  // namespace engine
