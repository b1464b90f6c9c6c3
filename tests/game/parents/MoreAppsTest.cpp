/*
 * Drives the page of further apps against a publisher's server on this machine. open() starts the
 * promotion check, puts the page on the overlay while the check still runs, and waits until the
 * pictures are in. The tests then find tiles, cover and content by type, touch them through the
 * game rig, and read the outcome from positions, trace lines and the events that onClick adds to
 * clicks. Replies other than the usual ones have to be set before open().
 */
#include "game/parents/moreapps/MoreApps.h"

#include "game/parents/Publisher.h"
#include "game/parents/moreapps/Links.h"
#include "game/parents/moreapps/MoreAppsContent.h"
#include "game/parents/page/PreloaderAni.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoreAppsPage : public Publisher {
protected:
    void open(platform::Screen screen = {}) {
        launch(screen);
        WebProxy::init();
        // Added before finishCheck(), so that the page is seen with its preloader and without a
        // tile to tap while the pictures are on their way.
        page = runtime().overlay().add<MoreApps>();
        MoreApps::onClick() = [this](const std::string& event) { clicks.push_back(event); };
        EXPECT_TRUE(sight::one<PreloaderAni>() && !sight::one<IClickable>());
        finishCheck();
        EXPECT_FALSE(sight::one<PreloaderAni>());
    }

    static MoreAppsContent& content() { return *sight::one<MoreAppsContent>(); }
    static Vec2 firstTile() { return sight::centerOf(*sight::one<Icon>()); }

    Ref<MoreApps> page;
    std::vector<std::string> clicks;
};

TEST_F(MoreAppsPage, LaysOutTheFeaturedAppAndTwoColumnsOfTiles) {
    for (const platform::Screen screen : {platform::Screen{640, 960}, {900, 900}, {1024, 768}}) {
        SCOPED_TRACE(screen.width);
        open(screen);
        const double width = screen.width * 1400 / std::hypot(screen.width, screen.height);
        // Three gaps of 30 surround two columns, hence 90: a screen of 640 by 960 gives a width of
        // 776.6 and columns of 343.3. The square screen takes the 2 to 1 cover of a tall one but
        // centres its button like a wide one.
        const double column = (width - 90) / 2;
        const Rect cover = sight::one<HeaderOver>()->bounds();
        EXPECT_NEAR(cover.width, width - 60, 0.01);
        EXPECT_NEAR(cover.width / cover.height, screen.width > screen.height ? 3 : 2, 0.01);
        EXPECT_NEAR(sight::one<HeaderButton>()->x,
                    screen.width < screen.height ? 60 + 1.5 * column : width / 2, 0.01);

        const auto tiles = sight::all<Icon>();
        ASSERT_EQ(tiles.size(), 5u);
        EXPECT_NEAR(tiles[1]->x - tiles[0]->bounds().right(), 30, 0.01);
        EXPECT_NEAR(tiles[1]->bounds().right(), width - 30, 0.01);
        // The fifth tile stands alone in a third row, at the left margin.
        EXPECT_EQ(tiles[4]->x, 30);
        EXPECT_NEAR(tiles[4]->y, tiles[3]->bounds().bottom() + 30, 0.01);
        EXPECT_NEAR(content().localBounds().height, tiles[4]->bounds().bottom() + 30, 0.01);
        EXPECT_THAT(game->lines("missing"), IsEmpty());
    }
}

TEST_F(MoreAppsPage, ALinkOpensOutsideOnlyBehindTheGateEvenWithoutItsPictures) {
    for (const std::string name : {"tall", "icon", "cover"})
        server.serve("/img/" + name + ".png", {});
    open();
    game->tap(firstTile());
    game->tap(game->gateAnswer(false));
    EXPECT_FALSE(game->gateOpen() || traced("open outside"));

    game->tap(sight::centerOf(*sight::one<HeaderOver>()));
    game->tap(game->gateAnswer(true));
    EXPECT_TRUE(!game->gateOpen() && traced("open outside https://store.example.com/top"));

    MoreApps::needKidlock() = false;
    game->tap(firstTile());
    EXPECT_TRUE(traced("open outside https://store.example.com/a"));
    // A tap that meets the gate is told with kidlock, the right answer adds link, and with the
    // gate off the id comes alone.
    EXPECT_THAT(clicks, ElementsAre("gotoApp_kidlock_a", "gotoApp_kidlock_top", "gotoApp_link_top",
                                    "gotoApp_a"));

    sight::one<Icon>()->setUrl("a", "file:///bin/sh");
    game->tap(firstTile());
    EXPECT_TRUE(traced("Error occurred!") && !traced("open outside file"));
}

TEST_F(MoreAppsPage, ADragCancelsTheTapAndAFlickGlidesToTheEnd) {
    open();
    const Vec2 tile = firstTile();
    game->down(0, tile);
    // So quick a move lets the content glide on after the release. At two pixels a unit, 150 moves
    // it by 300.
    game->glide(0, tile - Vec2{0, 150}, 0.05);
    EXPECT_EQ(content().y, -300);
    game->up(0);
    EXPECT_THAT(clicks, IsEmpty());
    game->wait(3);
    EXPECT_NEAR(content().toStage().y + content().height(), 960, 3);

    const Vec2 last = sight::centerOf(*sight::all<Icon>().back());
    game->down(0, last);
    game->move(0, last + Vec2{0, 1.5});  // three pixels, and a tap has 3.2 on this screen
    game->up(0);
    EXPECT_THAT(clicks, ElementsAre("gotoApp_kidlock_e"));
}

TEST_F(MoreAppsPage, ItsTopGivesALittleAndSpringsBack) {
    open();
    game->down(0, {192, 200});
    game->glide(0, {192, 300}, 0.5);
    // The finger's 100 are 200 pixels, of which the content follows only 60 beyond its top.
    EXPECT_EQ(content().y, 60);
    game->up(0);
    game->wait(1);
    EXPECT_NEAR(content().y, 0, 2);
}

TEST_F(MoreAppsPage, ClosesOnceForEachShowing) {
    open();
    int closes = 0;
    page->onClose = [&closes] { ++closes; };
    game->closePage();
    game->closePage();
    EXPECT_EQ(closes, 1);
    // Showing the page again lets it report one more close.
    page->show();
    game->closePage();
    EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace game
