#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/Renderer.h"

namespace engine {

/// How an emitter behaves. A variance is the most a particle may differ to either side.
struct EmitterSettings {
    struct Color {
        double red = 1, green = 1, blue = 1, alpha = 1;
    };

    int maxParticles = 50;  ///< they are emitted at `maxParticles / lifespan` a second
    double lifespan = 1, lifespanVariance = 0;
    Vec2 positionVariance;
    double angle = 0, angleVariance = 0;
    double speed = 100, speedVariance = 0;
    Vec2 gravity;
    double startSize = 10, startSizeVariance = 0;
    double endSize = 10, endSizeVariance = 0;
    double rotationVariance = 0;
    double spin = 0, spinVariance = 0;
    Color startColor, startColorVariance{0, 0, 0, 0};
    Color endColor, endColorVariance{0, 0, 0, 0};
    std::vector<std::uint32_t> tints;  ///< particles take these 0xRRGGBB in turn
    platform::Blend blend;
};

/// Reads a file of `data/particles`. Throws `FormatError`, naming the line.
EmitterSettings parseEmitterSettings(std::string_view text);

}  // namespace engine
