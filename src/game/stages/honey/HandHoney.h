#pragma once

#include "game/core/Engine.h"

namespace game {

/// The hand that the child holds up close: stung four times, and still holding the honey pot, in
/// which another wasp hides. It sways a little against the gaze.
class HandHoney : public Node {
public:
    HandHoney();

    void update(Vec2 point);
    /// Whether a point of its own space lies on the hand's mask.
    bool hit(Vec2 point) const;

private:
    void addPot();

    Image& hand_;
};

}  // namespace game
