#pragma once

#include <functional>

#include "game/core/Engine.h"

namespace game {

/// Taps for things that answer as soon as the finger lands: the bag, the bin, a swollen cheek.
class TouchUtil {
public:
    /// Replaces the node's earlier handlers. `onRelease` comes wherever the finger lifts. Both end
    /// with the node, so they should touch only what lives as long as it does.
    static void addTap(Node& node, std::function<void()> onTap,
                       std::function<void()> onRelease = {});
    static void removeTap(const Node& node);
};

/// Adds an invisible pad that widens the area in which `node` takes touches. The pad is 16 by 16
/// before the pose scales it.
Image& addTouchPad(Node& node, const Pose& pose);

}  // namespace game
