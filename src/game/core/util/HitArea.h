#pragma once

#include "game/core/Engine.h"

namespace game {

/// An invisible circle in its parent's space, against which tools test their tips. It takes no
/// touches itself.
class HitArea : public Node {
public:
    static constexpr double kUnscaledRadius = 50;

    explicit HitArea(Vec2 center = {}, double radius = kUnscaledRadius) {
        setPosition(center);
        setRadius(radius);
    }

    void setRadius(double radius) { setScale(radius / kUnscaledRadius); }

    /// From the centre to a point in the parent's space.
    double distance(Vec2 point) const { return engine::distance(position(), point); }
    bool hit(Vec2 point) const { return distance(point) < kUnscaledRadius * scaleX; }
    /// The same for a point in stage coordinates.
    bool globalHit(Vec2 point) const { return hit(parent()->fromStage(point)); }
};

}  // namespace game
