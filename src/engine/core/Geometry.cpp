/*
 * Holds the rectangle and matrix operations that are too long for the header.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::apply(const Rect& rect) const {
    // Absolute values keep the size positive under turns and mirrors: a quarter turn makes 10 by 4
    // into 4 by 10.
    const Vec2 size{std::abs(a) * rect.width + std::abs(c) * rect.height,
                    std::abs(b) * rect.width + std::abs(d) * rect.height};
    const Vec2 corner = apply(rect.center()) - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

Matrix Matrix::inverse() const {
    constexpr double kFarAway = 1e9;
    const double det = determinant();
    // With the first four entries zero, any point lands on (1e9, 1e9).
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
