#pragma once

#include "game/core/Engine.h"

namespace game {

/// A small red microbe that hops on the spot, made to sit in a nose or an eye. No stage has one.
class BobbingMicrobe : public Node {
public:
    BobbingMicrobe();

private:
    Timeline bob_{*this};
};

}  // namespace game
