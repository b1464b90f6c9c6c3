#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/core/Engine.h"

/// What a player can see on the screen, read off the display tree. Points are in the design area.
namespace game::sight {

/// Calls `visit` for every node of the stage and the overlays that is not hidden, from the back.
void forEachNode(const std::function<void(Node&)>& visit);

/// Whether enough of it shows to be noticed.
bool isSeen(const Node& node);

/// The nodes of a class that are not hidden, transparent or not.
template <class T>
std::vector<Ref<T>> all() {
    std::vector<Ref<T>> found;
    forEachNode([&found](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node)) found.emplace_back(*match);
    });
    return found;
}

/// The first of them, or an empty reference.
template <class T>
Ref<T> one() {
    const auto found = all<T>();
    return found.empty() ? Ref<T>() : found.front();
}

/// The pictures that can be seen and whose names begin with `prefix`.
std::vector<Ref<Image>> pictures(std::string_view prefix);
/// The first picture that can be seen and has exactly that name, or an empty reference.
Ref<Image> picture(std::string_view name);
/// The same, among the parts of `holder`.
Ref<Image> pictureIn(const Node& holder, std::string_view name);

/// Around what is painted of the node's pictures that can be seen, which may be much less than
/// their canvases; the bounds of the node if nothing of it is painted.
Rect drawnBounds(Node& node);

/// How much of a rectangle of the design area lies on the screen, across and down.
Vec2 shownOf(const Rect& box);

/// The middle of a node's pictures, or the origin of one that has none.
Vec2 centerOf(const Node& node);

/// The part of an overlay that a finger there would land on, or null.
Node* overlayAt(Vec2 point);

/// A point on the screen where a finger would land on the node, as near as can be to the middle of
/// what is drawn of it. Nothing while it is covered, untouchable or off the screen.
std::optional<Vec2> touchPoint(Node& node);

}  // namespace game::sight
