#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

/// Anchors: pivots given as shares of a picture's size.
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kTopCenter{0.5, 0};
inline constexpr Vec2 kLeftCenter{0, 0.5};

/// A bag of display properties, for layouts and for the goals of tweens. What it leaves out stays
/// as it is. Tables may give the first four by position: `{x, y, rotation, scale}`.
struct Pose {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> scale;
    std::optional<double> scaleX;  ///< holds over `scale`, so `.scale = 2, .scaleX = -2` mirrors
    std::optional<double> scaleY;
    std::optional<double> skewX;
    std::optional<double> alpha;

    // Tweens pass over the rest.
    std::optional<Vec2> pivot;
    std::optional<Vec2> anchor;
    std::optional<bool> visible;
    std::optional<bool> touchable;
};

}  // namespace engine
