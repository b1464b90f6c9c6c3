#pragma once

#include <functional>

#include "game/core/Engine.h"

namespace game {

/// The drop that swells under the pipette's nozzle and falls into the ear.
class DropsAni : public Node {
public:
    DropsAni();

    /// Lets a drop fall, unless one is under way.
    bool oneDrop();

    /// Called as each drop lands.
    std::function<void()> callback;

private:
    void fall();

    Image& drop_;
};

}  // namespace game
