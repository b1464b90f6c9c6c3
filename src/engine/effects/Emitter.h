#pragma once

#include <string_view>

#include "engine/display/Node.h"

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
    platform::Blend blend;
};

/// A spray of particles of one texture, running on the engine's frame clock. It takes no touches
/// and has no size.
class Emitter : public Node {
public:
    /// Starts from a configuration that is compiled into the program.
    Emitter(std::string_view configuration, std::string_view texture);

    EmitterSettings settings;
    /// Where particles are born, in the emitter's own space.
    Vec2 source;

    void start();
    /// Particles that are out play to their end.
    void stop();
    bool emitting() const;
    int particleCount() const;
};

}  // namespace engine
