/*
 * Checks how two particle kinds look over their lives, by emitting one particle on a test stage
 * and sampling its alpha, place and scale at set times. emitOne starts a system and stops it at
 * the first child; the tests then let the game's clock run until gone() finds the system empty.
 */
#include "game/core/particles/ParticleKinds.h"

#include <gtest/gtest.h>

#include "game/core/particles/ParticleSystem.h"
#include "support/GameRig.h"

namespace game {
namespace {

class ParticleKinds : public testing::Test {
protected:
    template <class Kind>
    const Node& emitOne() {
        system = ParticleSystem::addTo<Kind>(runtime().stage(), 0.05);
        system->start();
        game.waitUntil([this] { return !gone(); });
        system->stop();
        return *system->children().front();
    }

    bool gone() const { return system->children().empty(); }

    GameRig game;
    Ref<ParticleSystem> system;
};

TEST_F(ParticleKinds, SteamRisesFadesInAndOutAndLeavesAfterTwoSeconds) {
    game.wait(1);
    const Node& steam = emitOne<SmokeParticle>();
    game.wait(0.8);
    EXPECT_NEAR(steam.alpha, 0.5, 0.02);
    EXPECT_LT(steam.y, -20);
    game.wait(0.8);
    EXPECT_EQ(steam.alpha, 0);
    game.wait(0.5);
    EXPECT_TRUE(gone());
}

TEST_F(ParticleKinds, FoamSwellsAndThenShrinksAwayWhileItStillShows) {
    game.wait(1);
    const Node& foam = emitOne<FoamParticle>();
    game.wait(0.28);
    EXPECT_NEAR(foam.scaleX, 0.2, 0.01);
    EXPECT_TRUE(game.waitUntil([this] { return gone(); }, 0.8));
    // Read after the foam has left the system, so the reference from emitOne must outlive that
    // removal.
    EXPECT_NEAR(foam.alpha, 0.33, 0.05);
}

}  // namespace
}  // namespace game
