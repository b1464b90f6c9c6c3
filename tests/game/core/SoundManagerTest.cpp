/*
 * Drives the static SoundManager calls and reads the outcome from the test device: which sounds
 * have a gain, which loops sound and how often a sound was heard. Delays, fades and the replay
 * guard run on the game's clock, so the tests step it with wait between calls.
 */
#include "game/core/SoundManager.h"

#include <gmock/gmock.h>

#include "game/core/Game.h"
#include "game/core/Time.h"
#include "support/GameRig.h"

namespace game {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Optional;

constexpr const char* kLoop = "P_fonas";
constexpr const char* kApplause = "P_plojimai";

class Sounds : public testing::Test {
protected:
    Sounds() { game.wait(3); }

    std::optional<double> gain(const char* name) { return game.device().gainOf(name); }

    GameRig game;
};

TEST_F(Sounds, ALoopStartsOnceAndStaysInItsFirstGroup) {
    SoundManager::startLoop(kLoop, 0.5);
    SoundManager::startLoop(kLoop, 2);
    EXPECT_THAT(gain(kLoop), Optional(0.5));

    // This loop is stopped and started again by the same call as kLoop, yet stopAllLoops spares
    // it, so a restart does not move it to another group. The applause, played once, ends with the
    // stopped loops.
    SoundManager::stopLoop("Doctor_muzikike");
    SoundManager::startLoop("Doctor_muzikike");
    SoundManager::playSound(kApplause);
    SoundManager::stopAllLoops();
    EXPECT_THAT(game.device().soundingLoops(), ElementsAre("Doctor_muzikike"));
    EXPECT_FALSE(gain(kApplause));
}

TEST_F(Sounds, TheGuardHoldsForTheLengthOfTheSound) {
    SoundManager::playSound(kApplause, 1, 0, true);
    game.wait(0.5);
    SoundManager::playSound(kApplause, 1, 0, true);
    EXPECT_EQ(game.timesHeard(kApplause), 1);
    // A play without the guard flag is heard even while the guard of the first play still holds.
    SoundManager::playSound(kApplause);
    EXPECT_EQ(game.timesHeard(kApplause), 2);
    game.wait(15);
    SoundManager::playSound(kApplause, 1, 0, true);
    EXPECT_EQ(game.timesHeard(kApplause), 3);
}

TEST_F(Sounds, ClearingAllDelaysCancelsADelayedPlay) {
    SoundManager::playSound(kApplause, 1, 0.5);
    Time::clearAllDelays();
    SoundManager::playSound(kApplause, 3, 0.5);
    game.wait(0.4);
    EXPECT_EQ(game.timesHeard(kApplause), 0);
    game.wait(0.2);
    EXPECT_EQ(game.timesHeard(kApplause), 1);
    // A gain of 3 shows that the play heard is the second one; the cancelled play had volume 1.
    EXPECT_THAT(gain(kApplause), Optional(3));
}

TEST_F(Sounds, UnmutingGivesEachSoundTheEndOfItsFade) {
    SoundManager::startLoop(kLoop);
    SoundManager::fadeVolume(kLoop, 0, 0.8, 1);
    game.wait(0.5);
    // Halfway from 0 to 0.8 a straight line would give 0.4. The expected 0.6 is 0.8 times 0.75, as
    // in a fade that slows towards its end.
    EXPECT_THAT(gain(kLoop), Optional(DoubleNear(0.6, 0.01)));

    SoundManager::setMute(true);
    SoundManager::playSound(kApplause, 0.7);
    game.wait(0.2);
    EXPECT_THAT(gain(kLoop), Optional(0));
    EXPECT_THAT(gain(kApplause), Optional(0));

    // This fade would take 5 seconds, but 0.2 seconds after unmuting the gain is already its end
    // value, 0.4.
    SoundManager::fadeVolume(kLoop, 0, 0.4, 5);
    SoundManager::setMute(false);
    game.wait(0.2);
    EXPECT_THAT(gain(kLoop), Optional(0.4)) << "a fade begun while muted must not silence it again";
    EXPECT_THAT(gain(kApplause), Optional(0.7));
}

TEST_F(Sounds, AMissingSoundOnlyWarns) {
    SoundManager::playSound("nothing");
    SoundManager::fadeVolume("nothing");
    SoundManager::stopLoop("nothing");
    EXPECT_THAT(game.lines("trace"),
                Contains("WARNING:, sound 'nothing' not found" + std::string(40, '-')));
}

}  // namespace
}  // namespace game
