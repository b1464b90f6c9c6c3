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
/// that trembles at an edge leaves the thing where it is.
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

    /// Where a thing that trails the finger, and stands at `standing`, goes with the finger's move:
    /// `share` of its way to where it is to go. On an axis on which the finger comes back from the
    /// edge, it goes at least `share` of the way that the point it goes to has come back, and a
    /// thing still on its way to the edge sets out from where it stands so, rather than go on
    /// towards the edge. All the while its `parts` stay in `view`.
    Vec2 trail(Vec2 standing, double share, const Rect& view, std::span<const InSight> parts) const;

    /// From the thing's own place to where it is to go.
    Vec2 heldBack() const { return held_; }

private:
    Vec2 finger_;
    Vec2 own_;
    Vec2 aim_;      ///< where the thing was last sent
    Vec2 aimMove_;  ///< how far that moved with the finger's last move
    Vec2 held_;
    /// On each axis, the side towards which the finger comes back from the edge, for as long as it
    /// keeps coming back; 0 where it does not.
    Vec2 comingBack_;
};

}  // namespace game
