#pragma once

#include "game/core/Engine.h"

namespace game {

/// A small dot that marks a point.
class Marker : public Node {
public:
    explicit Marker(Vec2 position = {}) {
        setPosition(position);
        addImage("newMarker", {.scale = 0.7, .anchor = kCenter});
    }
};

}  // namespace game
