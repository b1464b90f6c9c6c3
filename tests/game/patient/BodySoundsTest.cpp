/*
 * Checks that starting a loop already sounding does not play it again, and that a stop request
 * ends only a loop started through the same object.
 */
#include "game/patient/BodySounds.h"

#include <gmock/gmock.h>

#include "support/GameRig.h"

namespace game {
namespace {

TEST(BodySounds, StartsALoopOnceAndStopsOnlyItsOwn) {
    GameRig game;
    game.wait(1);
    BodySounds sounds;
    sounds.startSound("P_purskiklis");
    sounds.startSound("P_purskiklis");
    EXPECT_EQ(game.timesHeard("P_purskiklis"), 1);

    sounds.stopSound("P_purskiklis");
    sounds.stopSound("Doctor_muzikike");
    EXPECT_THAT(game.device().soundingLoops(), testing::ElementsAre("Doctor_muzikike"));
}

}  // namespace
}  // namespace game
