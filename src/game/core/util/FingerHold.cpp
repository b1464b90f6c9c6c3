#include "game/core/util/FingerHold.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// The share of each move back that pays the hold back. The thing still goes two thirds of the
/// finger's way.
constexpr double kPayBack = 1.0 / 3;
/// Less than this is rounding, not a move or a hold: a finger that slides along an edge has turned
/// back from it no more than one that stands still.
constexpr double kRounding = 1e-6;

constexpr double Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

}  // namespace

Vec2 FingerHold::follow(Vec2 finger, Vec2 own, const Rect& view, std::span<const InSight> parts) {
    const Vec2 fingerMove = finger - finger_;
    const Vec2 ownMove = own - own_;
    finger_ = finger;
    own_ = own;
    for (double Vec2::*const axis : kAxes) {
        // The hold points from the thing's own place towards the open side, away from the edge.
        double& held = held_.*axis;
        double& back = comingBack_.*axis;
        const double move = std::abs(fingerMove.*axis) > kRounding ? fingerMove.*axis : 0;
        const bool turnedBack = std::abs(held) > kRounding && move * held > 0;
        // It goes on coming back, however little is left of the hold, until the finger goes out
        // again or along the edge.
        back = turnedBack ? std::copysign(1.0, held) : move * back > 0 ? back : 0;
        if (turnedBack && ownMove.*axis * held > 0) {
            held -=
                std::copysign(std::min(std::abs(held), std::abs(ownMove.*axis) * kPayBack), held);
        }
    }
    const Vec2 from = aim_;
    keep(own + held_, view, parts);
    aimMove_ = aim_ - from;
    return aim_;
}

Vec2 FingerHold::keep(Vec2 wanted, const Rect& view, std::span<const InSight> parts) {
    aim_ = keptInSight(wanted, view, parts);
    held_ += aim_ - wanted;
    return aim_;
}

Vec2 FingerHold::trail(Vec2 standing, double share, const Rect& view,
                       std::span<const InSight> parts) const {
    Vec2 to = standing + (aim_ - standing) * share;
    for (double Vec2::*const axis : kAxes) {
        // Coming back, it goes at least its share of the way that the point it goes to has come.
        const double side = comingBack_.*axis;
        if (side == 0) continue;
        const double way = std::max((aim_.*axis - standing.*axis) * side, aimMove_.*axis * side);
        to.*axis = standing.*axis + side * share * std::max(0.0, way);
    }
    return keptInSight(to, view, parts);
}

}  // namespace game
