/*
 * Keeps one touch handle for each node in a map that belongs to the run, so that a later call can
 * find and cancel it.
 */
#include "game/core/util/TouchUtil.h"

#include <map>

namespace game {

namespace {

struct Register {
    std::map<const Node*, Handle> taps;
};

}  // namespace

void TouchUtil::addTap(Node& node, std::function<void()> onTap, std::function<void()> onRelease) {
    removeTap(node);
    perRun<Register>().taps[&node] = node.onTouch(node, [onTap, onRelease](const Touch& touch) {
        if (touch.phase == Phase::Began) onTap();
        // `onRelease` may be left out, and calling an empty `std::function` throws.
        if (touch.phase == Phase::Ended && onRelease) onRelease();
    });
}

void TouchUtil::removeTap(const Node& node) {
    auto& taps = perRun<Register>().taps;
    if (const auto tap = taps.find(&node); tap != taps.end()) tap->second.cancel();
    // Sweeps out other nodes' inactive handles as well.
    std::erase_if(taps, [](const auto& tap) { return !tap.second.active(); });
}

Image& addTouchPad(Node& node, const Pose& pose) {
    Image& pad = node.addImage("kvd", pose);
    pad.alpha = 0;
    return pad;
}

}  // namespace game
