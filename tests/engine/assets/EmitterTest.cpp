/*
 * Checks particle emitters and the parser of their settings. An emitter is built from a named
 * configuration and a one-dot atlas, its settings may be replaced before the start, and frames
 * then move it on. Particles are counted or read back as quads. The parser is tested on text
 * alone, without an engine.
 */
#include "engine/effects/Emitter.h"

#include "engine/assets/AssetFixture.h"

namespace engine {
namespace {

class Emitters : public AssetFixture {
protected:
    // Loads the atlas first, so that the "dot" which the emitter asks for can be found.
    Emitter& build(std::string_view configuration) {
        app.write("art/dots.atlas", encodePack(packOf({"dot"})));
        assets.loadNow("art");
        return run.stage().add<Emitter>(configuration, "dot");
    }
};

TEST_F(Emitters, EmitAtTheirRateUpToTheirLimitAndPlayOutAfterTheStop) {
    Emitter& emitter = build("finishParticle");
    emitter.settings = {.maxParticles = 20, .lifespan = 1};
    frames(10);
    EXPECT_EQ(emitter.particleCount(), 0);
    emitter.start();
    frames(29);
    // Twenty particles that live 1 s each make one every 3 frames, and 29 frames reach into the
    // tenth such step.
    EXPECT_EQ(emitter.particleCount(), 10);

    // Lives now range from 0.1 to 1.9 s, which upsets the even rate; the limit of 20 must hold all
    // the same.
    emitter.settings.lifespanVariance = 0.9;
    for (int i = 0; i < 300; ++i) {
        frames(1);
        ASSERT_LE(emitter.particleCount(), 20);
    }
    emitter.stop();
    frames(1);
    EXPECT_GT(emitter.particleCount(), 0);
    // Two seconds outlast the longest life of 1.9 s, so the last particle must be gone.
    frames(120);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(Emitters, AParticleFliesFromItsSourceFallsAndGrows) {
    Emitter& emitter = build("finishParticle");
    emitter.settings = {
        .maxParticles = 1, .speed = 100, .gravity = {0, 80}, .startSize = 10, .endSize = 30};
    emitter.source = {5, 0};
    emitter.start();
    frames(30);
    // After half a second x is 5 + 100 / 2 = 55 and y is 80 / 2 * 0.25 = 10. The size is halfway
    // from 10 to 30, so the quad starts 10 to the left of and above that centre.
    EXPECT_THAT(quadsOf(emitter), testing::ElementsAre(Rect{45, 0, 20, 20}));
}

TEST_F(Emitters, TheMistRisesAndTheShortestSparkleShows) {
    Emitter& mist = build("seawaterParticle");
    Emitter& sparkle = build("eatingParticle");
    mist.start();
    sparkle.start();
    frames(3);
    sparkle.stop();
    frames(9);
    EXPECT_GE(quadsOf(sparkle).size(), 3u);
    Vec2 sum;
    // Single drops stray to the sides; the sum of their places shows the common direction, which
    // is up, as y grows downwards.
    for (const Rect& drop : quadsOf(mist)) sum += drop.center();
    EXPECT_NEAR(sum.angle(), -kPi / 2, 0.15);
}

TEST(EmitterFile, SlipsAreRefused) {
    // Covers comments, a variance after "+-" and a colour in hexadecimal. Angles are written in
    // degrees and kept in radians, so 45 becomes a quarter of pi.
    const auto settings = parseEmitterSettings("# mist\nangle = -90 +- 45  # up\ntints = FF0000");
    EXPECT_DOUBLE_EQ(settings.angleVariance, kPi / 4);
    EXPECT_THAT(settings.tints, testing::ElementsAre(0xFF0000));
    for (const char* slip : {"sped = 1", "speed 1", "speed = fast", "speed = 1 2", "gravity = 1",
                             "speed = 1 +-", "particles = 0", "tints = red"}) {
        EXPECT_THROW(parseEmitterSettings(slip), FormatError) << slip;
    }
}

}  // namespace
}  // namespace engine
