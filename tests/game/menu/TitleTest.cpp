/*
 * Watches the title from its first moment: the pulse of the play button, the parents' gate over
 * it, the back key and the layout. Title brings the game to a fresh title before each test, so
 * waits count from there. An open gate stops the runtime, and several tests check what has and has
 * not moved on once it closes.
 */
#include <gmock/gmock.h>

#include "game/core/Game.h"
#include "game/menu/ParentsEntrance.h"
#include "support/MenuRig.h"

namespace game {
namespace {

class Title : public testing::Test {
protected:
    Title() { game.reachTitle(); }

    /// The largest the play button gets within one period of its pulse.
    double pulsePeak() {
        double peak = 0;
        const double before = sight::one<PlayBut>()->scaleX;
        bool moved = false;
        // The condition is never met, so it serves to sample the scale over a full second. Each
        // call therefore also moves the clock on by 1.
        game.waitUntil(
            [&] {
                peak = std::max(peak, sight::one<PlayBut>()->scaleX);
                moved |= sight::one<PlayBut>()->scaleX != before;
                return false;
            },
            1);
        // A button at rest gives 0 instead of its scale, so that 0 in the tests means no pulse at
        // all.
        return moved ? peak : 0;
    }

    MenuRig game;
};

TEST_F(Title, PlayPulsesAfterAWaitAndRestsWhileTheGateIsOpen) {
    game.wait(0.7);
    EXPECT_EQ(pulsePeak(), 0);
    // The second spent in pulsePeak counts too: 0.7 + 1 + 0.3 puts the pulse's start within 2
    // seconds of the title.
    game.wait(0.3);
    EXPECT_NEAR(pulsePeak(), 1.1, 0.01);

    game.tapOn("for_parents");
    EXPECT_FALSE(runtime().running());
    EXPECT_EQ(pulsePeak(), 0);

    game.tap(game.gateAnswer(false));
    EXPECT_FALSE(game.gateOpen());
    EXPECT_NEAR(pulsePeak(), 1.1, 0.01);
}

TEST_F(Title, AGateOpenedBeforeThePulseKeepsItFromStarting) {
    game.tapOn("for_parents");
    game.wait(2);
    game.tapOn("gate/close");
    // The gate was open when the pulse was due, and closing it does not start the pulse later.
    // Play must still work.
    EXPECT_EQ(pulsePeak(), 0);
    game.reachChoice();
    EXPECT_EQ(Setup::currentScene(), "char");
}

TEST_F(Title, PlayCountsOnceWhereverTheFingersLift) {
    const Vec2 play = game.pointOn("playbut");
    game.down(0, play);
    // Two fingers press play, one slides away and both lift, yet the press is heard once and leads
    // to one choice.
    game.down(1, play);
    game.glide(0, {60, 100}, 0.1);
    game.up(0);
    game.up(1);
    game.wait(3);
    EXPECT_EQ(game.timesHeard("Play_paspaudimas"), 1);
    EXPECT_TRUE(game.canTouch("folder_girl"));
    EXPECT_FALSE(sight::one<ParentsEntrance>());
}

TEST_F(Title, BackClosesTheGateAndIsOtherwiseLeftToTheDevice) {
    game.tapOn("for_parents");
    game.back();
    EXPECT_FALSE(game.gateOpen());
    EXPECT_TRUE(runtime().running());
    // With the gate open, back is used up by closing it. Without a gate, as below, the same key
    // goes to the device.
    EXPECT_EQ(game.device().defaultKeyActions(), 0);

    game.tapOn("for_parents");
    game.tapOn("gate/close");
    game.back();
    EXPECT_EQ(game.device().defaultKeyActions(), 1);
}

TEST_F(Title, AGateOpenedDuringTheFadeOutlivesTheTitleAndGivesTheGameBack) {
    game.wait(2);
    game.down(1, game.pointOn("for_parents"));
    game.tapOn("playbut");
    // The finger was already down on the button before play was tapped, so lifting it opens the
    // gate while the title fades out.
    game.up(1);
    game.wait(1);
    ASSERT_FALSE(sight::one<FristScene>());
    ASSERT_TRUE(game.gateOpen());

    game.tap(game.gateAnswer(false));
    // The gate stands after its title is gone, and closing it must let the game run on to the
    // folder.
    EXPECT_FALSE(sight::one<ParentsEntrance>());
    game.pickChild("boy");
    EXPECT_TRUE(sight::picture("boyFoto"));
}

TEST(TitleLayout, TheTitleWaitsOutOfSightAndTheCornerButtonIsInView) {
    for (const platform::Screen screen : {platform::Screen{768, 1024}, {640, 960}, {1080, 2400}}) {
        SCOPED_TRACE(screen.height);
        MenuRig game({.screen = screen});
        game.reachTitle();
        const Rect window = Game::screenSize();
        // The title starts wholly above the upper edge of the window, whose y differs with the
        // shape of the screen. Its resting y of 52.97 below is the same on all three.
        EXPECT_LE(sight::picture("title")->bounds().bottom(), window.y + 0.01);
        const Rect button = sight::picture("for_parents")->parent()->bounds();
        EXPECT_NEAR(button.right(), window.right() - 10, 0.01);
        EXPECT_NEAR(button.y, window.y + 10, 0.01);
        game.wait(2.6);
        EXPECT_DOUBLE_EQ(sight::picture("title")->y, 52.97);
    }
}

}  // namespace
}  // namespace game
