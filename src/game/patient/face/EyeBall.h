#pragma once

#include "game/core/Engine.h"

namespace game {

/// The white of an eye and the iris that looks at the gaze point.
class EyeBall : public Node {
public:
    EyeBall();

    /// Looks at a point in stage coordinates.
    void update(Vec2 point);
    /// Looks the same way as the other eye, so that the child never squints.
    void updateEq(const EyeBall& other) { blue_.setPosition(other.iris()); }

    Vec2 iris() const { return blue_.position(); }

private:
    Image& white_;
    Image& blue_;
};

}  // namespace game
