#pragma once

#include <span>

#include "game/core/util/Layout.h"

namespace game {

/// How a finger holds a thing that must stay in sight: a held tool, the x-ray screen, a piece of
/// bone. The thing has a place of its own by the finger. Where the edge of the screen holds it back
/// from there, it stops at the edge, and how far it stands from its own place is kept. As soon as
/// the finger turns back on that axis, the thing sets out with it and pays the hold back by a third
/// of each move, so that it is in its own place again once the finger has come back three times as
/// far as the thing was held back. Only the finger's moves pay back: a finger that stands still, or
/// goes on outwards or along the edge, leaves the hold as it is, however many frames pass. And only
/// the edge makes a hold: it grows by what the edge holds back and by nothing else, so a finger
/// that trembles at an edge leaves the thing where it is. A thing that trails the finger, and is
/// still on its way to the edge when the finger turns back, comes back with the finger from where
/// it stands, by a lag of its own that never adds to the hold.
class FingerHold {
public:
    /// Taken by the finger at `finger`, which would have the thing at `own`.
    FingerHold(Vec2 finger, Vec2 own) : finger_(finger), own_(own), aim_(own) {}

    /// The finger has moved to `finger`, where it would have the thing at `own`: where the thing
    /// is to go, as far as its `parts` stay in `view`.
    Vec2 follow(Vec2 finger, Vec2 own, const Rect& view, std::span<const InSight> parts);
    /// Where the thing, which would now be at `wanted`, is to go without a move of the finger:
    /// after it has grown, say.
    Vec2 keep(Vec2 wanted, const Rect& view, std::span<const InSight> parts);

    /// Where a thing that trails the finger, and stands at `standing`, goes with the finger's last
    /// move: `share` of its way to the point that it is on its way to (`target`), as far as its
    /// `parts` stay in `view`. Called once after each `follow`.
    Vec2 trail(Vec2 standing, double share, const Rect& view, std::span<const InSight> parts);

    /// From the thing's own place to where it is to go.
    Vec2 heldBack() const { return held_; }

private:
    /// Where a thing that trails the finger is on its way to: where the finger holds it, but on an
    /// axis on which the finger turns back from the edge while the thing is still on its way there,
    /// a point that sets out from where the thing stands, so that it comes back with the finger at
    /// once. That point comes back two thirds as far as the finger's own place, as a held thing
    /// does while it pays its hold back, until where the finger holds the thing catches up with
    /// it; the finger's next move out gives it up. It is a lag, not a hold: it never adds to the
    /// hold.
    Vec2 target() const;

    Vec2 finger_;
    Vec2 own_;
    Vec2 aim_;  ///< where the thing was last sent
    Vec2 held_;
    Vec2 fingerMove_;  ///< the finger's last move, less rounding
    Vec2 ownMove_;     ///< how far that moved the thing's own place
    Vec2 aimMove_;     ///< and where it was sent
    /// On each axis, the side towards which the finger's last move came back from the edge that
    /// held the thing; 0 where it did not.
    Vec2 cameBack_;
    Vec2 setOut_;  ///< where a trailing thing that the finger turned back is on its way to
    /// On each axis, the side towards which `setOut_` comes back; 0 where the thing goes where the
    /// finger holds it.
    Vec2 setOutSide_;
};

}  // namespace game
