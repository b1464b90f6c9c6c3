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

Vec2 FingerHold::follow(Vec2 finger, Vec2 own, Vec2 standing, const Rect& view,
                        std::span<const InSight> parts) {
    const Vec2 fingerMove = finger - finger_;
    const Vec2 ownMove = own - own_;
    finger_ = finger;
    own_ = own;
    for (double Vec2::*const axis : kAxes) {
        // The hold points from the thing's own place towards the open side, away from the edge.
        double& held = held_.*axis;
        const bool turnedBack = std::abs(held) > kRounding &&
                                std::abs(fingerMove.*axis) > kRounding &&
                                fingerMove.*axis * held > 0;
        if (!turnedBack) continue;
        // Still on its way to the edge, it sets out from where it stands.
        if (const double behind = standing.*axis - aim_.*axis; behind * held > 0) held += behind;
        if (ownMove.*axis * held > 0) {
            held -=
                std::copysign(std::min(std::abs(held), std::abs(ownMove.*axis) * kPayBack), held);
        }
    }
    return keep(own + held_, view, parts);
}

Vec2 FingerHold::keep(Vec2 wanted, const Rect& view, std::span<const InSight> parts) {
    aim_ = keptInSight(wanted, view, parts);
    held_ += aim_ - wanted;
    return aim_;
}

}  // namespace game
