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
        ASSERT_TRUE(game->waitUntil([] { return static_cast<bool>(banner()); }, 30));
        game->wait(0.6);
    }
};

TEST_F(Banner, SlidesIntoTheCornerAtTheOverlayScale) {
    launch();
    game->wait(2.9);
    EXPECT_THAT(server.requests(), IsEmpty());
    awaitBanner();
    EXPECT_EQ(banner()->bounds(), (Rect{330, 850, 300, 100}));

    server.serve("/content.xml", {description("6", "icon.png", "width='150' height='50'")});
    launch({1536, 2048});
    awaitBanner();
    EXPECT_NEAR(banner()->banner_width, 320, 0.01);

    launch({1536, 2048}, false);  // the stored picture, at its own size
    awaitBanner();
    EXPECT_NEAR(banner()->x, 1536 - 640 - 10, 0.01);
    EXPECT_NEAR(banner()->y, 2048 - 213.33 - 10, 0.01);
}

TEST_F(Banner, LeadsThroughTheGateToThePromotionPageAndGoesWithPlay) {
    launch();
    awaitBanner();
    game->tap(sight::centerOf(*banner()));
    EXPECT_THAT(game->events(), Contains("MoreApps kidlock"));
    EXPECT_FALSE(runtime().running() || FristScene::moreAppsScene());
    game->tap(game->gateAnswer(true));
    EXPECT_THAT(game->device().browser().calls, Contains("load " + server.url("/more")));

    game->back();
    EXPECT_TRUE(FristScene::moreAppsScene());
    game->closePage();
    EXPECT_TRUE(runtime().running() && banner());
    game->tapOn("playbut");
    EXPECT_FALSE(banner());
}

TEST_F(Banner, ShowsOnlyOnTheTitleThatAskedForIt) {
    launch();
    game->reachChoice();
    finishCheck();
    game->wait(1);
    EXPECT_FALSE(banner());

    // The first of these visits is over before its banner is due, which falls into the second.
    game->tapOn("home");
    game->wait(0.6);
    game->reachChoice();
    game->tapOn("home");
    awaitBanner();
    game->wait(3);
    EXPECT_EQ(sight::all<MiniBanner>().size(), 1u);
    game->reachChoice();
    EXPECT_FALSE(banner());
}

TEST_F(Banner, AnAbsurdSizeLeavesTheTitlePlayable) {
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

TEST_F(Banner, ArrivesBeneathAnOpenGate) {
    launch();
    game->tapOn("for_parents");
    awaitBanner();
    EXPECT_FALSE(sight::touchPoint(*banner()));
}

TEST(ShippedSetup, MakesNoConnectionBeforeTheGateIsPassed) {
    for (const bool promotion : {false, true}) {
        MenuRig game({.promotion = promotion});
        game.reachTitle();
        game.wait(5);
        game.tapOn("for_parents");
        game.tap(game.gateAnswer(false));
        EXPECT_THAT(game.device().offlineHttp().asked, IsEmpty());
        EXPECT_THAT(game.device().browser().calls, IsEmpty());
        EXPECT_EQ(
            testing::Value(game.lines("trace"), Contains("Error: webcontentUrl cannot be null")),
            promotion);
    }
}

}  // namespace
}  // namespace game
