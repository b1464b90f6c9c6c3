#pragma once

#include <cmath>
#include <numbers>

namespace engine {

inline constexpr double kPi = std::numbers::pi;

/// A point or a step in the plane. As everywhere on the screen, y points down.
struct Vec2 {
    double x = 0;
    double y = 0;

    static Vec2 polar(double length, double angle) {
        return {length * std::cos(angle), length * std::sin(angle)};
    }

    double length() const { return std::hypot(x, y); }
    double angle() const { return std::atan2(y, x); }

    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
constexpr Vec2 operator*(Vec2 a, double factor) {
    return {a.x * factor, a.y * factor};
}
constexpr Vec2 operator/(Vec2 a, double divisor) {
    return {a.x / divisor, a.y / divisor};
}
constexpr Vec2& operator+=(Vec2& a, Vec2 b) {
    return a = a + b;
}
inline double distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// An upright rectangle.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 && height <= 0; }

    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// The smallest rectangle around both. An empty one adds nothing.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    constexpr double determinant() const { return a * d - b * c; }
    /// A map that flattens the plane has no inverse; it sends every point far away instead.
    Matrix inverse() const;
};

/// The map that applies `inner` first.
constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace engine
