/*
 * Checks how the shelf lays out its pads and items, slides in, scrolls, springs back from its ends
 * and tells a scroll from a pull. Tests that time the slide use build, which returns at once,
 * while the others use open, which waits until the shelf is at rest. Positions are exact numbers
 * for two fixed lists, so a change to the spacing or to the items' sizes shows up here first.
 */
#include "game/tray/TrayRig.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::vector<std::string> kShort{"Zoom", "Pipette"};
const std::vector<std::string> kLong{"Stetoskop", "Thermometer", "Pipette",
                                     "Spoon",     "Cup",         "Lemon"};

class Tray : public TrayRig {
protected:
    /// Of the pads and then of the items.
    std::vector<double> places() {
        std::vector<double> found;
        for (const auto& entry : tray->puodeliai()) found.push_back(entry->defPosition.x);
        return found;
    }

    // Covers the distance in a tenth of a second and lets go while moving, so that the shelf can
    // run on by itself.
    void flick(TableItem& from, double distance) {
        ASSERT_TRUE(player.grab(&from));
        player.glide(0, player.fingerAt(0) + Vec2{distance, 0}, 0.1);
        player.up(0);
    }
};

TEST_F(Tray, AShortShelfRestsCentredAndIgnoresFlicks) {
    build(kShort);
    EXPECT_THAT(places(), ElementsAre(-20, 90, 55, 138.75));
    EXPECT_EQ(pad(0).pad_width(), 240);
    EXPECT_EQ(pad(1).pad_width(), 200);

    // The slide is caught at three moments: at 0.45 seconds the shelf is still exactly at -167.5,
    // at 1.75 it has not arrived, and by 1.95 it rests at 108.25. That fits the 2 seconds that
    // open allows for two tools.
    player.wait(0.45);
    EXPECT_EQ(tray->itemsOffet(), -167.5);
    player.wait(1.3);
    EXPECT_LT(tray->itemsOffet(), 108.25);
    player.wait(0.2);
    flick(item(0), 80);
    player.wait(1);
    EXPECT_DOUBLE_EQ(tray->itemsOffet(), 108.25);
    EXPECT_DOUBLE_EQ(item(0).x, 108.25 + 55);
}

TEST_F(Tray, ALongShelfScrollsAndSpringsBackFromItsEnds) {
    build(kLong);
    EXPECT_THAT(places(), ElementsAre(-20, 200, 72.5, 172.5, 248.75, 310, 407.5, 485));
    EXPECT_EQ(pad(0).pad_width(), 450);
    EXPECT_EQ(pad(1).pad_width(), 345);
    EXPECT_EQ(tray->itemsOffet(), -537.5);
    player.wait(2.55);
    EXPECT_LT(tray->itemsOffet(), 50);
    player.wait(0.2);
    EXPECT_DOUBLE_EQ(tray->itemsOffet(), 50);

    // Following the finger alone would take the shelf from 50 to -150. Getting past -205 needs the
    // run after the release, and the spring then brings it back to its end at -203.5.
    flick(item(2), -200);
    EXPECT_TRUE(player.waitUntil([this] { return tray->itemsOffet() < -205; }, 1));
    player.wait(3);
    EXPECT_NEAR(tray->itemsOffet(), -203.5, 0.01);
    flick(item(3), 200);
    player.wait(4);
    EXPECT_NEAR(tray->itemsOffet(), 50, 0.01);
    EXPECT_THAT(pickedUp, IsEmpty());
}

TEST_F(Tray, SixSidewaysScrollsAndTwentyOneUpwardsStillPullsTheToolOut) {
    open(kLong);
    ASSERT_TRUE(player.grab(&item(0)));
    const Vec2 start = player.fingerAt(0);
    // Just short of both limits, so the shelf must neither scroll nor give up the tool.
    player.move(0, start + Vec2{-4.9, -19.9});
    player.wait(0.3);
    EXPECT_DOUBLE_EQ(tray->itemsOffet(), 50);

    player.move(0, start + Vec2{-6, 0});
    player.wait(0.3);
    EXPECT_LT(tray->itemsOffet(), 45);
    EXPECT_THAT(pickedUp, IsEmpty());

    // The shelf has already scrolled under this finger, and a rise of 21 must still bring the tool
    // out.
    player.move(0, start + Vec2{-6, -21});
    ASSERT_THAT(pickedUp, ElementsAre("Stetoskop"));
    EXPECT_LT(distance(GameRig::fromStage(tray->dragItem->toStage()), player.fingerAt(0)), 0.01);
}

TEST_F(Tray, ASecondFingerIsIgnoredAndAFadingToolCanBePulledOutAgain) {
    open(kShort);
    const auto lens = sight::picture("zoom/lensToolbar");
    // The first round is a mere tap and the second pulls the Zoom out. In both, the second finger
    // moves only after the first has lifted, and must not take over then either.
    for (const double rise : {0, 60}) {
        ASSERT_TRUE(player.grab(&item(0)));
        player.move(0, player.fingerAt(0) - Vec2{0, rise});
        ASSERT_TRUE(player.grab(&item(1), 1));
        player.up(0);
        player.move(1, player.fingerAt(1) - Vec2{0, 60});
        player.up(1);
        // After the tap the lens gets time to sink back to 0. After the pull the wait is kept
        // short, so that the tool is still fading when it is grabbed again below.
        player.wait(rise == 0 ? 0.3 : 0.1);
        if (rise == 0) {
            EXPECT_EQ(lens->y, 0);
        }
    }
    EXPECT_THAT(dropped, ElementsAre("Zoom"));

    ASSERT_TRUE(player.grab(&item(0)));
    player.move(0, player.fingerAt(0) - Vec2{0, 60});
    player.wait(0.4);
    EXPECT_THAT(pickedUp, ElementsAre("Zoom", "Zoom"));
    // The fade that was under way must not go on and hide the tool now that it is held again.
    EXPECT_EQ(tray->dragItem->alpha, 1);
}

TEST_F(Tray, OddListsStillLayOut) {
    const std::vector<std::string> lists[] = {
        {}, {"Zoom"}, {"Cup"}, {"Lemon", "Spoon", "Zoom"}, {"Zoom", "Hammer", "Garlic"}};
    for (const auto& list : lists) {
        open(list);
        // An unknown name is left out and reported in the trace, not laid out as a gap. The last
        // list has 3 names, 2 of them known, which with the two pads makes 4 entries.
        const auto known = list.size() - std::ranges::count(list, "Hammer");
        ASSERT_EQ(tray->puodeliai().size(), known + 2);
        for (const auto& entry : tray->puodeliai()) {
            EXPECT_TRUE(Game::gameSize.contains({entry->x, 256})) << entry->x;
            EXPECT_LT(entry->localBounds().width, 1000);
        }
    }
    EXPECT_THAT(player.lines("trace"), Contains(HasSubstr("Hammer")));

    // A pad does not get narrower than 100, whatever is asked of it.
    pad(0).setWidth(10);
    EXPECT_EQ(pad(0).pad_width(), 100);
}

}  // namespace
}  // namespace game
