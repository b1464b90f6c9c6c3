#pragma once

#include "game/core/Engine.h"

namespace game {

/// A germ in the throat, one of seven kinds. It wanders about the open mouth and bursts at the
/// twentieth hit of the spray.
class Bacila : public Node {
public:
    Bacila();

    /// Starts its endless walk around the origin of its parent.
    void start();
    void shoot();

    /// It has burst and is disposed.
    Signal<> onDead;

private:
    std::uint32_t color_;
    int life_ = 20;
};

}  // namespace game
