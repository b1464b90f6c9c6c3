#pragma once

#include "game/core/particles/Particle.h"

namespace game {

/// A wisp of steam over the cup: it rises, swells, fades in and fades out again.
class SmokeParticle : public Particle {
public:
    SmokeParticle();

    void renew(Vec2 emitter) override;
    void update(double seconds) override;

private:
    double speedY_ = 0;
    double lifeTime_ = 0;
    bool growing_ = false;
};

/// What foam and tooth dust have in common: it grows to a size, then fades and shrinks away.
class PuffParticle : public Particle {
public:
    struct Look {
        std::string_view texture;
        double pictureScale;
        double startScale;
        double growth;  ///< of the scale, a second
        double fullScale;
        bool falls = false;
        bool heldAtFullScale = false;
    };

    void renew(Vec2 emitter) override;
    void update(double seconds) override;

protected:
    explicit PuffParticle(const Look& look);

private:
    Look look_;
    Vec2 velocity_;
    double lifeTime_ = 0;
    bool growing_ = false;
};

/// Soap and toothpaste foam.
struct FoamParticle : PuffParticle {
    FoamParticle()
        : PuffParticle({.texture = "putos",
                        .pictureScale = 3,
                        .startScale = 0.1,
                        .growth = 0.4,
                        .fullScale = 0.2}) {}
};

/// The foam of the throat spray.
struct MouthSprayParticle : PuffParticle {
    MouthSprayParticle()
        : PuffParticle({.texture = "putos2",
                        .pictureScale = 3,
                        .startScale = 0.1,
                        .growth = 0.4,
                        .fullScale = 0.4}) {}
};

/// The white dust of the plaque cleaner.
struct ToothCleaningParticle : PuffParticle {
    ToothCleaningParticle()
        : PuffParticle({.texture = "part_tooth",
                        .pictureScale = 1,
                        .startScale = 0.4,
                        .growth = 0.8,
                        .fullScale = 0.2,
                        .falls = true}) {}
};

/// The dark dust of the drill.
struct ToothCleaningParticle2 : PuffParticle {
    ToothCleaningParticle2()
        : PuffParticle({.texture = "part_tooth_black",
                        .pictureScale = 1,
                        .startScale = 0.4,
                        .growth = 0.3,
                        .fullScale = 0.2,
                        .falls = true,
                        .heldAtFullScale = true}) {}
};

}  // namespace game
