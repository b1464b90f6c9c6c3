#pragma once

#include <functional>

#include "engine/input/Pointer.h"
#include "game/parents/Overlay.h"

namespace game {

/// Covers the paused game. A tap anywhere calls `resume`, which has to take the overlay away.
class Pause : public Overlay {
public:
    explicit Pause(std::function<void()> resume = {}) {
        addImage("pause/teddy", {.anchor = kCenter});
        onPointer(*this, *this, {.tap = std::move(resume)});
    }
};

}  // namespace game
