#pragma once

#include <concepts>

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
