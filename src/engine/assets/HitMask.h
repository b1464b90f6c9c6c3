#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/formats/Resources.h"

namespace engine {

/// The outline of a picture, compiled into the program, for hit tests that follow its shape.
class HitMask {
public:
    /// A mask that does not exist is reported as missing and never hits.
    explicit HitMask(std::string_view name);

    Vec2 size() const;
    /// Whether the point, in mask pixels, falls on a pixel that is at least half opaque.
    bool hit(Vec2 point) const;

private:
    Resource mask_;
};

}  // namespace engine
