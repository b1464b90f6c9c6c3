/*
 * Tests points against a mask that stores one bit per pixel.
 */
#include "engine/assets/HitMask.h"

#include "engine/assets/Compiled.h"

namespace engine {

HitMask::HitMask(std::string_view name) : mask_(findCompiled(compiledMasks(), name)) {}

Vec2 HitMask::size() const {
    return {static_cast<double>(mask_.width), static_cast<double>(mask_.height)};
}

bool HitMask::hit(Vec2 point) const {
    if (!Rect{0, 0, size().x, size().y}.contains(point)) return false;
    // Rows follow without padding: (3, 2) in a mask 10 wide is pixel 23, bit 7 of byte 2.
    const int pixel = static_cast<int>(point.y) * mask_.width + static_cast<int>(point.x);
    return mask_.bytes[pixel / 8] >> pixel % 8 & 1;
}

}  // namespace engine
