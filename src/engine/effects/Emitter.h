#pragma once

#include <string_view>

#include "engine/display/Node.h"
#include "engine/formats/EmitterSettings.h"

namespace engine {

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
    void stop() { emitting_ = false; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void paint(Painter& painter, const Brush& brush) const override;

private:
    /// A particle as it was born. How it looks at any moment follows from its age.
    struct Particle {
        double age, lifespan;
        Vec2 origin, velocity;
        double rotation, spin;
        double startSize, endSize;
        EmitterSettings::Color startColor, endColor;
        std::uint32_t tint;
    };

    void advance(double seconds);
    void emit(double age);
    Brush brushFor(const Particle& particle, Brush brush) const;

    TextureRef texture_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    double untilNext_ = 0;
    std::size_t emitted_ = 0;
};

}  // namespace engine
