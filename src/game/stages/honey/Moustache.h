#pragma once

#include "game/core/Engine.h"

namespace game {

/// The smear of honey on the upper lip. The stage ends once it is wiped off, but no tool does that.
class Moustache : public Node {
public:
    Moustache();

    /// One wipe.
    void clear();
    bool cleared() const { return cleared_; }

private:
    Image& honey_;
    bool cleared_ = false;
};

}  // namespace game
