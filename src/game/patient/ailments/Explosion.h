#pragma once

#include "game/core/Engine.h"

namespace game {

/// The coloured puff in which a germ bursts. It plays once, with the pop of its number, and goes.
class Explosion : public Node {
public:
    explicit Explosion(std::uint32_t color = 0x23A32D, int id = 1);
};

}  // namespace game
