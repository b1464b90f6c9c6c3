#pragma once

#include "game/core/Engine.h"

namespace game {

/// A short-lived sprite from the `ObjectPool`. It animates itself and, at the end of its life,
/// gives itself back.
class Particle : public Node {
public:
    Particle() { touchable = false; }

    /// Starts a new life at the emission point.
    virtual void renew(Vec2 emitter) = 0;
    virtual void update(double seconds) = 0;
};

}  // namespace game
