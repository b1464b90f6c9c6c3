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
    ownMove_ = own - own_;
    finger_ = finger;
    own_ = own;
    for (double Vec2::*const axis : kAxes) {
        // The hold points from the thing's own place towards the open side, away from the edge.
        double& held = held_.*axis;
        double& move = fingerMove_.*axis;
        move = std::abs(fingerMove.*axis) > kRounding ? fingerMove.*axis : 0;
        const bool turnedBack = std::abs(held) > kRounding && move * held > 0;
        cameBack_.*axis = turnedBack ? std::copysign(1.0, held) : 0;
        if (turnedBack && ownMove_.*axis * held > 0) {
            held -=
                std::copysign(std::min(std::abs(held), std::abs(ownMove_.*axis) * kPayBack), held);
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
                       std::span<const InSight> parts) {
    const Vec2 aimBefore = aim_ - aimMove_;
    for (double Vec2::*const axis : kAxes) {
        double& side = setOutSide_.*axis;
        double& point = setOut_.*axis;
        // Going out again, it gives the point up.
        if (fingerMove_.*axis * side < 0) side = 0;
        if (side == 0) {
            // Still on its way to the edge when the finger turns back, it sets out from where it
            // stands.
            const double back = cameBack_.*axis;
            if (back == 0 || (standing.*axis - aimBefore.*axis) * back <= kRounding) continue;
            side = back;
            point = standing.*axis;
        }
        // The point comes back as a held thing does while it pays its hold back.
        point += side * std::max(0.0, ownMove_.*axis * side) * (1 - kPayBack);
    }
    // It is a point at which the thing shows, as far as the finger holds it on its way back.
    const Vec2 kept = keptInSight(target(), view, parts);
    for (double Vec2::*const axis : kAxes) {
        double& side = setOutSide_.*axis;
        setOut_.*axis = kept.*axis;
        // Where the finger holds it has caught up with the point.
        if ((aim_.*axis - kept.*axis) * side >= 0) side = 0;
    }
    return keptInSight(standing + (target() - standing) * share, view, parts);
}

Vec2 FingerHold::target() const {
    Vec2 to = aim_;
    for (double Vec2::*const axis : kAxes) {
        if (setOutSide_.*axis != 0) to.*axis = setOut_.*axis;
    }
    return to;
}

}  // namespace game
