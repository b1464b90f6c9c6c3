#pragma once

#include <array>

#include "game/core/Engine.h"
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

    /// Taken by a finger that holds it `grip` from the point `hand`: it turns to lie in the hand
    /// and goes where the finger would have it, as far as all of it shows in `view`.
    void takeUp(Vec2 hand, Vec2 grip, const Rect& view);
    /// The finger that holds it has moved, so that it would have it `grip` from `hand`: it goes
    /// `share` of its way there, as far as all of it shows in `view`.
    void trail(Vec2 hand, double share, const Rect& view);

    /// Turns the way it is to lie, as it does in the player's hand.
    Tween& straighten();
    void slideBack();
    /// Snaps into its place. From then on touches pass through it, to the loose pieces it overlaps.
    void place();

    const Pose startPos;
    const Pose endPos;
    /// From where the finger would have the piece to the finger, while one holds it. The bound of
    /// the screen moves it along where it holds the piece back.
    std::optional<Vec2> grabOffset;

private:
    /// Where the bound lets the piece go, and where it holds the piece back, with the grip moved.
    Vec2 hold(Vec2 hand, const Rect& view);
    InSight wholly() const;

    const Image& picture_;
    Vec2 aim_;                        ///< where it was last sent
    std::array<bool, 2> heldBack_{};  ///< across and down: whether the bound holds it back there
};

}  // namespace game
