#pragma once

#include "game/core/Engine.h"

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

    /// Turns the way it is to lie, as it does in the player's hand.
    Tween& straighten();
    void slideBack();
    /// Snaps into its place. From then on touches pass through it, to the loose pieces it overlaps.
    void place();

    const Pose startPos;
    const Pose endPos;
    std::optional<Vec2> grabOffset;  ///< from the piece to the finger, while one holds it

private:
    const Image& picture_;
};

}  // namespace game
