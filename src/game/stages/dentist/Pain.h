#pragma once

#include "game/core/Engine.h"

namespace game {

/// Three bolts that shoot out of the aching cheek, with a throb, again and again until disposed.
class Pain : public Node {
public:
    Pain();
};

}  // namespace game
