/*
 * Follows the promotion banner from the server's description to its place in the title's corner,
 * through the gate to the web page, and away again when play is tapped. The server outlives each
 * launch, so a test can change what it serves and start the game again, online or from the stored
 * copy. Sizes are checked in screen pixels, because the banner lies in the overlay and scales with
 * the screen.
 */
#include "game/parents/promotion/MiniBanner.h"

#include "game/parents/Publisher.h"
#include "game/parents/page/WebPage.h"
#include "platform/headless/StandIns.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Banner : public Publisher {
protected:
    static Ref<MiniBanner> banner() { return sight::one<MiniBanner>(); }

    void awaitBanner() {
        // The banner comes only after a delay and a check with the server, hence the long limit.
        // The 0.6 seconds after it let the slide end, so that positions can be compared.
        ASSERT_TRUE(game->waitUntil([] { return static_cast<bool>(banner()); }, 30));
        game->wait(0.6);
    }
};

TEST_F(Banner, SlidesIntoTheCornerAtTheOverlayScale) {
    launch();
    game->wait(2.9);
    EXPECT_THAT(server.requests(), IsEmpty());
    awaitBanner();
    // With a margin of 10 on a 640 by 960 screen, x is 640 - 300 - 10 = 330 and y is 960 - 100 -
    // 10 = 850.
    EXPECT_EQ(banner()->bounds(), (Rect{330, 850, 300, 100}));

    server.serve("/content.xml", {description("6", "icon.png", "width='150' height='50'")});
    launch({1536, 2048});
    awaitBanner();
    // The overlay scale is 2048 / 960 = 2.1333, which makes the declared width of 150 into 320.
    EXPECT_NEAR(banner()->banner_width, 320, 0.01);

    launch({1536, 2048}, false);  // the stored picture, at its own size
    awaitBanner();
    // The declared 150 by 50 no longer applies offline: the picture's own 300 by 100 at 2.1333
    // gives 640 by 213.33.
    EXPECT_NEAR(banner()->x, 1536 - 640 - 10, 0.01);
    EXPECT_NEAR(banner()->y, 2048 - 213.33 - 10, 0.01);
}

TEST_F(Banner, LeadsThroughTheGateToThePromotionPageAndGoesWithPlay) {
    launch();
    awaitBanner();
    game->tap(sight::centerOf(*banner()));
    EXPECT_THAT(game->events(), Contains("MoreApps kidlock"));
    // While the gate is open the game stands still and the page does not yet count as open.
    EXPECT_FALSE(runtime().running() || FristScene::moreAppsScene());
    game->tap(game->gateAnswer(true));
    EXPECT_THAT(game->device().browser().calls, Contains("load " + server.url("/more")));

    game->back();
    EXPECT_TRUE(FristScene::moreAppsScene());
    game->closePage();
    // Closing the page brings the title back with its banner still there; tapping play then
    // removes it.
    EXPECT_TRUE(runtime().running() && banner());
    game->tapOn("playbut");
    EXPECT_FALSE(banner());
}

TEST_F(Banner, ShowsOnlyOnTheTitleThatAskedForIt) {
    launch();
    game->reachChoice();
    finishCheck();
    game->wait(1);
    // The check ends after the title has been left, so its banner must not appear over the choice.
    EXPECT_FALSE(banner());

    // The first of these visits is over before its banner is due, which falls into the second.
    game->tapOn("home");
    game->wait(0.6);
    game->reachChoice();
    game->tapOn("home");
    awaitBanner();
    game->wait(3);
    // The extra 3 seconds give the earlier visit's banner time to turn up as a second one.
    EXPECT_EQ(sight::all<MiniBanner>().size(), 1u);
    game->reachChoice();
    EXPECT_FALSE(banner());
}

TEST_F(Banner, AnAbsurdSizeLeavesTheTitlePlayable) {
    // Whether a banner shows for these sizes is left open, so the test waits for the check instead
    // of the banner and then only needs play to work.
    for (const std::string size :
         {"width='1e308' height='1e308'", "width='300' height='tall'", "width='-5' height='0'"}) {
        SCOPED_TRACE(size);
        server.serve("/content.xml", {description("5", "icon.png", size)});
        launch({1536, 2048});
        finishCheck();
        game->wait(1);
        game->reachChoice();
        EXPECT_EQ(Setup::currentScene(), "char");
    }
}

// A banner lies above the title and takes the taps there, so whatever a server sends, it must leave
// the buttons free. It comes back from the stored copy on later starts, offline too.
TEST_F(Banner, FitsItsPlaceAndLeavesTheTitlesButtonsFree) {
    // A banner may take 0.75 of the screen's width and 0.12 of its height, and keeps the picture's
    // shape. For 2000 by 1500 the height is 0.12 * 960 = 115.2 and the width 115.2 * 4 / 3 =
    // 153.6. A declared 100000 by 5 allows a height of 5 and so a width of 15, while the stored
    // copy returns to 300 by 100.
    const struct {
        std::string what, picture, size;
        Vec2 online, offline;  ///< on a 640 by 960 screen
    } kBanners[] = {
        {"the usual", png(300, 100), "width='300' height='100'", {300, 100}, {300, 100}},
        {"large and of no declared size", png(2000, 1500), "", {153.6, 115.2}, {153.6, 115.2}},
        {"of an absurd declared size",
         png(300, 100),
         "width='100000' height='5'",
         {15, 5},
         {300, 100}},
    };
    // Rectangles that merely share an edge count as apart.
    const auto apart = [](const Rect& a, const Rect& b) {
        return a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
    };
    for (const auto& [what, picture, size, online, offline] : kBanners) {
        server.serve("/banner", {picture});
        server.serve("/content.xml", {description("5", "icon.png", size)});
        for (const platform::Screen screen :
             {platform::Screen{640, 960}, {1536, 2048}, {1080, 2400}}) {
            // Online has to come first, since that start stores the picture which the offline
            // start shows.
            for (const bool network : {true, false}) {
                SCOPED_TRACE(what + " on " + std::to_string(screen.width) +
                             (network ? " online" : " offline"));
                launch(screen, network);
                awaitBanner();
                const Rect shown = banner()->bounds();
                EXPECT_LE(shown.right(), screen.width - 10 + 1e-6);
                EXPECT_LE(shown.bottom(), screen.height - 10 + 1e-6);
                EXPECT_LE(shown.width, 0.75 * screen.width + 1e-6);
                EXPECT_LE(shown.height, 0.12 * screen.height + 1e-6);
                const Vec2 expected = network ? online : offline;
                EXPECT_NEAR(shown.width / shown.height, expected.x / expected.y, 0.01);
                // The table's sizes hold for this screen; on the others only the proportions and
                // the limits are compared.
                if (screen.width == 640) {
                    EXPECT_NEAR(shown.width, expected.x, 0.01);
                    EXPECT_NEAR(shown.height, expected.y, 0.01);
                }

                const Ref<Image> play = sight::picture("playbut");
                ASSERT_TRUE(play);
                // The pulse makes the button a tenth larger.
                const Rect pulsed =
                    sight::drawnBounds(*play).grown(0.05 * sight::drawnBounds(*play).width);
                EXPECT_TRUE(apart(sight::drawnBounds(*banner()), pulsed));
                EXPECT_TRUE(MenuRig::canTouch("for_parents"));
                game->reachChoice();
                EXPECT_EQ(Setup::currentScene(), "char");
            }
        }
    }
}

TEST_F(Banner, ArrivesBeneathAnOpenGate) {
    launch();
    game->tapOn("for_parents");
    awaitBanner();
    // The banner still arrives while the gate is open, but the gate must cover it so that no spot
    // on it takes a touch.
    EXPECT_FALSE(sight::touchPoint(*banner()));
}

TEST(ShippedSetup, MakesNoConnectionBeforeTheGateIsPassed) {
    for (const bool promotion : {false, true}) {
        MenuRig game({.promotion = promotion});
        game.reachTitle();
        game.wait(5);
        game.tapOn("for_parents");
        // A wrong answer leaves the gate unpassed, so neither the network nor the browser may have
        // been used.
        game.tap(game.gateAnswer(false));
        EXPECT_THAT(game.device().offlineHttp().asked, IsEmpty());
        EXPECT_THAT(game.device().browser().calls, IsEmpty());
        // Value turns the match into a bool, so the message must be there in the promotion edition
        // and absent in the other.
        EXPECT_EQ(
            testing::Value(game.lines("trace"), Contains("Error: webcontentUrl cannot be null")),
            promotion);
    }
}

}  // namespace
}  // namespace game
