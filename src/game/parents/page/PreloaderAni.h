#pragma once

#include "game/core/Engine.h"

namespace game {

/// The pages' loading sign: beads circle a beating heart, also while the engine is stopped.
class PreloaderAni : public Node {
public:
    PreloaderAni() {
        auto& heart = addImage("page/heart", {.anchor = kCenter});
        auto& beads = addImage("page/beads", {.anchor = kCenter});
        runtime().displayFrame.listen(*this, [&heart, &beads] {
            beads.rotation += kTurnSpeed / runtime().frameRate();
            heart.setScale(0.95 + 0.05 * std::sin(2 * beads.rotation));
        });
    }

private:
    static constexpr double kTurnSpeed = 3.5;
};

}  // namespace game
