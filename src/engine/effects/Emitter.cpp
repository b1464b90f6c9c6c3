/*
 * Sprays particles and draws them as copies of one texture. Each particle stores only what was
 * chosen at its birth, and its place, size and colour are worked out from its age when it is
 * painted. The frame clock therefore just ages particles, removes the expired ones and adds new
 * ones. Particles live in the emitter's own space and move along with it.
 */
#include "engine/effects/Emitter.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Compiled.h"

namespace engine {

namespace {

using Color = EmitterSettings::Color;

double vary(double value, double variance) {
    return variance == 0 ? value : random(value - variance, value + variance);
}

Color vary(const Color& color, const Color& variance) {
    return {vary(color.red, variance.red), vary(color.green, variance.green),
            vary(color.blue, variance.blue), vary(color.alpha, variance.alpha)};
}

}  // namespace

Emitter::Emitter(std::string_view configuration, std::string_view texture)
    : settings(parseEmitterSettings(findCompiled(compiledParticles(), configuration).bytes)),
      texture_(runtime().assets().getTexture(texture)) {
    touchable = false;
    runtime().frameClock.listen(*this, [this](double seconds) { advance(seconds); });
}

void Emitter::start() {
    // The first particle is due at once; calling this while already emitting leaves the rhythm
    // alone.
    if (!emitting_) untilNext_ = 0;
    emitting_ = true;
}

void Emitter::advance(double seconds) {
    // Done before any births, as a new particle already comes with its age and would otherwise be
    // aged twice.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifespan; });

    if (!emitting_ || settings.maxParticles <= 0 || settings.lifespan <= 0) return;
    // Each is born at its own moment within the frame, so that a fast spray has no clumps.
    const double interval = settings.lifespan / settings.maxParticles;
    // With 100 particles and a lifespan of 2 the interval is 0.02. A frame of 0.05 starting from 0
    // yields births aged 0.05, 0.03 and 0.01, and leaves 0.01 to wait.
    for (untilNext_ -= seconds; untilNext_ < 0; untilNext_ += interval) {
        // A birth that finds the emitter full is skipped, not saved up, so no burst follows when
        // room appears.
        if (particleCount() < settings.maxParticles) emit(-untilNext_);
    }
}

void Emitter::emit(double age) {
    const EmitterSettings& s = settings;
    const double direction = vary(s.angle, s.angleVariance);
    const Particle particle{
        .age = age,
        .lifespan = vary(s.lifespan, s.lifespanVariance),
        .origin = {vary(source.x, s.positionVariance.x), vary(source.y, s.positionVariance.y)},
        .velocity = Vec2::polar(vary(s.speed, s.speedVariance), direction),
        .rotation = vary(0, s.rotationVariance),
        .spin = vary(s.spin, s.spinVariance),
        .startSize = vary(s.startSize, s.startSizeVariance),
        .endSize = vary(s.endSize, s.endSizeVariance),
        .startColor = vary(s.startColor, s.startColorVariance),
        .endColor = vary(s.endColor, s.endColorVariance),
        .tint = s.tints.empty() ? 0xFFFFFF : s.tints[emitted_++ % s.tints.size()]};
    // Variance can make a lifespan shorter than the age at birth, or even negative. Leaving those
    // out means that a stored lifespan is above zero and `brushFor` can divide by it.
    if (particle.age < particle.lifespan) particles_.push_back(particle);
}

void Emitter::paint(Painter& painter, const Brush& brush) const {
    // `brushFor` reads the texture's size, so it must not be reached without one.
    if (!texture_) return;
    for (const Particle& particle : particles_)
        painter.picture(*texture_, brushFor(particle, brush));
}

Brush Emitter::brushFor(const Particle& p, Brush brush) const {
    const double progress = p.age / p.lifespan;
    const auto mixed = [&](double Color::*part) {
        return std::clamp(std::lerp(p.startColor.*part, p.endColor.*part, progress), 0.0, 1.0);
    };
    brush.red *= mixed(&Color::red);
    brush.green *= mixed(&Color::green);
    brush.blue *= mixed(&Color::blue);
    brush.alpha *= mixed(&Color::alpha);
    brush.tint(p.tint);
    // The settings take the place of a blend inherited from the parent; only one set on the
    // emitter itself goes before them.
    brush.blend = blend.value_or(settings.blend);

    const double size = std::max(0.0, std::lerp(p.startSize, p.endSize, progress));
    // Size means width on screen before outer scaling: size 50 with a texture 100 wide gives 0.5
    // for both axes, keeping its proportions.
    const Vec2 across = Vec2::polar(size / texture_->size.x, p.rotation + p.spin * p.age);
    // Motion under constant acceleration, taken from the birth values so that frame length adds no
    // error. Speed 100 and gravity 20 along one axis give 200 + 40 = 240 after 2 seconds.
    const Vec2 at = p.origin + p.velocity * p.age + settings.gravity * (p.age * p.age / 2);
    const Vec2 middle = texture_->size / 2;
    // Read from the right: the texture's middle moves to the origin, so it turns and grows about
    // its centre, and is then put in place.
    brush.toScreen = brush.toScreen * Matrix{across.x, across.y, -across.y, across.x, at.x, at.y} *
                     Matrix{1, 0, 0, 1, -middle.x, -middle.y};
    return brush;
}

}  // namespace engine
