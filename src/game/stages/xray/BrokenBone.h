#pragma once

#include <vector>

#include "game/core/Engine.h"
#include "game/core/util/FingerHold.h"
#include "game/core/util/Layout.h"

namespace game {

/// One piece of bone in the bone window, with the place where it lies and the one where it belongs.
class BrokenBone : public Node {
public:
    /// It begins at `startPos`; if it has none, it is in place already.
    BrokenBone(std::string_view texture, const std::optional<Pose>& startPos, const Pose& endPos);

    bool isPlased() const { return !touchable; }
    bool isNearItsPlace() const;
    /// The point nearest to `wanted` where all of it shows in `view`, turned the way it lies.
    Vec2 keptWithin(const Rect& view, Vec2 wanted) const;

    /// Taken by the finger at `finger`, which holds it `grip` from the point `hand`: it turns to
    /// lie in the hand and goes where the finger would have it, as far as all of it shows in
    /// `view`.
    void takeUp(Vec2 finger, Vec2 hand, Vec2 grip, const Rect& view);
    /// The finger that holds it has moved to `finger`, so that it would have it `grip` from `hand`:
    /// it goes `share` of its way to where the finger holds it (`aim`), as far as all of it shows
    /// in `view`, and comes back with the finger at once from an edge that held it back
    /// (`FingerHold::trail`).
    void trail(Vec2 finger, Vec2 hand, double share, const Rect& view);
    /// Where the finger holds it, as far as all of it shows.
    Vec2 aim() const { return aim_; }

    /// Turns the way it is to lie, as it does in the player's hand.
    Tween& straighten();
    void slideBack();
    /// Snaps into its place. From then on touches pass through it, to the loose pieces it overlaps.
    void place();

    const Pose startPos;
    const Pose endPos;
    /// From where the finger would have the piece to the finger, while one holds it.
    std::optional<Vec2> grabOffset;

private:
    /// All of it, turned the way it lies in the hand; nothing while it has no picture.
    std::vector<InSight> mustShow() const;

    const Image& picture_;
    Vec2 aim_;
    std::optional<FingerHold> hold_;  ///< against the edges of the screen, while a finger holds it
};

}  // namespace game
