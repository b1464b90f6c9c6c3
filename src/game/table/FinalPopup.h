#pragma once

#include "game/core/Engine.h"

namespace game {

/// A pair of hands that claps for as long as it exists.
class Hands : public Node {
public:
    /// The pictures are `name` with "_k" (behind) and "_d" (in front).
    Hands(std::string_view name, double meetSeconds, double partSeconds);

private:
    Timeline back_{*this};
    Timeline front_{*this};
};

/// The applause for a healed child: four pairs of hands that slide in from both sides.
class FinalPopup : public Node {
public:
    FinalPopup();
};

}  // namespace game
