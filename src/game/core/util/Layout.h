#pragma once

#include <concepts>
#include <span>

#include "game/core/Engine.h"

namespace game {

/// Applies a bag of display properties and hands the node back, for use in initialisers.
template <std::derived_from<Node> T>
T& setParams(T& node, const Pose& params) {
    node.set(params);
    return node;
}

/// Puts a node that has no pivot into the top right corner of the screen, `margin` from each edge.
void placeInCorner(Node& node, double margin);

/// Moves and stretches a picture that has no pivot so that it fills a rectangle.
void stretchOver(Image& picture, const Rect& rect);

/// Around what the pictures in a node paint, in the space of another node, leaving out every
/// picture that is hidden or transparent, itself or through a part of the node that holds it; empty
/// if nothing is left.
Rect paintedBounds(const Node& node, const Node& space);

/// What the screen shows of the design area, in the space of a node.
Rect visibleWindowIn(const Node& space);

/// A part of a node that must not leave the screen: where it lies in the parent's space while the
/// node stands at the parent's origin, and how much of its width and of its height must show.
struct InSight {
    Rect box;
    double share = 1;
};

/// The position nearest to `wanted` at which every one of a node's parts shows as much of itself in
/// `view` as it must. Where no position would do, the parts straddle the middle of `view`.
Vec2 keptInSight(Vec2 wanted, const Rect& view, std::span<const InSight> parts);
inline Vec2 keptInSight(Vec2 wanted, const Rect& view, std::initializer_list<InSight> parts) {
    return keptInSight(wanted, view, std::span(parts.begin(), parts.size()));
}

/// Where a thing that a finger takes may stand when the finger would put it at `wanted`, as
/// `keptInSight` has it. Where that holds it back, `grip`, the point of the thing's own space that
/// the finger holds, moves along to the point that is under the finger now, and the finger holds it
/// there from then on. `scale` is that of the thing's own space.
Vec2 holdInSight(Vec2 wanted, Vec2& grip, const Rect& view, std::span<const InSight> parts,
                 double scale = 1);

namespace DisplayObjectUtil {

/// Moves a node to the front of another container without a jump on the screen.
void changeParent(Node& child, Node& parent);

}  // namespace DisplayObjectUtil

namespace DisplayUtils {

/// The even scale at which a box of `size` covers `area`, or with `fillRect` false fits into it.
double fitIntoRect(Vec2 size, Vec2 area, bool fillRect = true);

}  // namespace DisplayUtils

namespace ScreenUtil {

/// Lengthens one side of the design size to the screen's aspect and makes that the stage's size.
/// Returns the stage units to a pixel.
double zoomStretch(Vec2 design, Vec2 screen);

}  // namespace ScreenUtil

}  // namespace game
