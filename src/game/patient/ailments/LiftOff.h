#pragma once

#include "game/core/Engine.h"

namespace game {

/// Something that lies loose on the patient. It comes off at the first touch and follows the finger
/// until it is let go.
class LiftOff : public Node {
public:
    bool removed() const { return removed_; }

protected:
    /// Names the part that takes the touch and moves: this node itself, or one inside it.
    void allowLift(Node& piece);

    /// The finger has landed. The piece may be given another parent here.
    virtual void onLift() = 0;
    /// The finger has gone, and the piece takes no more touches.
    virtual void onRelease() = 0;

private:
    void follow(Node& piece, const Touch& touch);

    Handle touches_;
    Vec2 grabOffset_;
    bool removed_ = false;
};

}  // namespace game
