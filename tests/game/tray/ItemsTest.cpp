/*
 * Puts the tray's tools through their paces with a simulated finger and checks what is seen, heard
 * and reported. Most tests slide the shelf until an item is in reach, then pull its tool out with
 * finger 0 and leave that finger down, so they have to lift it themselves before the next grab.
 * Results are read off the pictures on the screen, off the tools themselves, and off the lists of
 * names that TrayRig fills as tools are picked up and dropped.
 */
#include "game/stages/cold/CupDrag.h"
#include "game/tray/BobbingMicrobe.h"
#include "game/tray/TrayRig.h"

namespace game {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// All but the garlic, which has nothing to touch.
const std::vector<std::string> kTools{"Stetoskop", "Thermometer", "Otoscope", "Zoom",  "Pipette",
                                      "Seawater",  "Spoon",       "Eyedrops", "Cream", "Napkin",
                                      "Inhalator", "Cup",         "Lemon"};

class TrayItems : public TrayRig {
protected:
    /// Nudges the shelf along by whatever item is in reach.
    void scrollTo(TableItem& goal) {
        // Stops after 40 nudges, so that a goal that never gets to 290 cannot hang the run. A
        // failed ASSERT in here ends only this helper; the test that called it goes on.
        for (int nudge = 0; nudge < 40 && goal.x > 290; ++nudge) {
            // The search ends at the first entry that the finger can grab, so no more than one is
            // held when the move begins.
            ASSERT_TRUE(std::ranges::any_of(tray->puodeliai(), [this](const auto& entry) {
                return entry->x > 80 && player.grab(entry.get());
            }));
            // Eight to the left and nothing upwards is enough to scroll, since the shelf ignores
            // 4.9 sideways but follows 6, and it pulls no tool out.
            player.move(0, player.fingerAt(0) - Vec2{8, 0});
            player.up(0);
            player.wait(1.5);
        }
    }

    /// Where each picture of the item that can be seen lies, the steam apart.
    static std::vector<std::pair<std::string, double>> looks(const TableItem& item) {
        std::vector<std::pair<std::string, double>> found;
        for (const auto& image : sight::pictures("")) {
            const std::string& name = image->texture()->name;
            if (!item.contains(*image) || name.find('/') == std::string::npos) continue;
            // The y of the picture's far corner is taken in the item's own space, so the shelf
            // sliding along changes nothing and a rise does. Rounding keeps the small remainders
            // of an animation from making two equal looks differ.
            found.emplace_back(name, std::round(image->convert(image->size(), item).y));
        }
        return found;
    }

    /// Whether two thirds of all that the tool paints show each way, but a hose that runs out of
    /// the screen.
    static testing::AssertionResult twoThirdsInSight(const DragItem& tool) {
        Rect drawn;
        for (const auto& image : sight::pictures("")) {
            if (tool.contains(*image) && !image->texture()->name.ends_with("tube"))
                drawn = drawn.united(sight::drawnBounds(*image));
        }
        const Vec2 shown = sight::shownOf(drawn);
        // Each direction is judged by itself: a tool drawn 90 wide and 30 high has to show 60
        // across and 20 down. The tiny slack is for rounding.
        if (shown.x >= drawn.width * 2 / 3 - 1e-6 && shown.y >= drawn.height * 2 / 3 - 1e-6)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "shows " << shown.x / drawn.width << " across and "
                                           << shown.y / drawn.height << " down";
    }

    /// Just inside the corners of the screen.
    static std::array<Vec2, 4> cornersOfTheScreen() {
        // One unit inside the edge, so that each point is still on the screen. They go round from
        // the top left by way of the top right, which is how the corners 1 to 4 in the failure
        // messages are numbered.
        const Rect edge = Game::screenSize().grown(-1);
        return {edge.origin(),
                {edge.right(), edge.y},
                edge.origin() + edge.size(),
                {edge.x, edge.bottom()}};
    }

    // Returns the tool with finger 0 still down on it, after a wait in which it can take its full
    // size. The caller has to lift the finger; the tool stays the tray's.
    DragItem& pullOut(TableItem& item) {
        player.grab(&item);
        player.glide(0, {200, 290}, 0.3);
        player.wait(0.5);
        return *tray->dragItem;
    }
};

TEST_F(TrayItems, EachRisesAtATapHandsOutItsToolAndComesBack) {
    open(kTools);
    for (std::size_t index = 0; index < kTools.size(); ++index) {
        SCOPED_TRACE(kTools[index]);
        // Starting at 10 keeps every number at two digits, from 10 to 22, so the pictures sort in
        // the order of the tools.
        const std::string shot = "tray-" + std::to_string(10 + index) + "-";
        TableItem& entry = item(index);
        scrollTo(entry);
        const auto atRest = looks(entry);
        player.shot(shot + "rest");

        ASSERT_TRUE(player.grab(&entry));
        player.wait(0.3);
        EXPECT_NE(looks(entry), atRest);
        player.shot(shot + "touched");
        player.up(0);
        player.wait(0.3);
        EXPECT_EQ(looks(entry), atRest);
        // Only the tools of earlier rounds are in the list, so the tap just made has handed
        // nothing out.
        ASSERT_EQ(pickedUp.size(), index);

        DragItem& tool = pullOut(entry);
        EXPECT_TRUE(sight::isSeen(tool));
        player.shot(shot + "out");
        player.up(0);
        player.wait(0.4);
        // The tool is looked at after it has been let go, so the tray has to keep it alive once it
        // is out of sight.
        EXPECT_FALSE(sight::isSeen(tool));
        EXPECT_EQ(looks(entry), atRest);
    }
    EXPECT_THAT(pickedUp, ElementsAreArray(kTools));
    EXPECT_THAT(dropped, ElementsAreArray(kTools));
    EXPECT_THAT(player.lines("missing"), IsEmpty());
}

TEST_F(TrayItems, EveryToolKeepsTwoThirdsOfItselfInSightAndFadesWhereItIsLetGo) {
    open(kTools);
    const auto corners = cornersOfTheScreen();
    for (std::size_t index = 0; index < kTools.size(); ++index) {
        SCOPED_TRACE(kTools[index]);
        TableItem& entry = item(index);
        scrollTo(entry);
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            DragItem& tool = pullOut(entry);
            player.glide(0, corners[corner], 0.4);
            EXPECT_TRUE(twoThirdsInSight(tool)) << "corner " << corner + 1;
            player.shot("tray-held-" + kTools[index] + "-" + std::to_string(corner + 1));

            // Noted before the finger lifts and compared exactly afterwards: the tool has to fade
            // on the spot, without drifting back to the shelf.
            const Vec2 letGo = tool.position();
            player.up(0);
            player.wait(0.4);
            EXPECT_EQ(tool.position(), letGo);
        }
    }
}

TEST_F(TrayItems, EveryToolStaysInSightInEveryFrameWhileItStillGrows) {
    open(kTools);
    const auto corners = cornersOfTheScreen();
    for (std::size_t index = 0; index < kTools.size(); ++index) {
        TableItem& entry = item(index);
        scrollTo(entry);
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            SCOPED_TRACE(kTools[index] + " to corner " + std::to_string(corner + 1));
            // Out and into the corner in two moves, and held there while it takes its pose.
            ASSERT_TRUE(player.grab(&entry));
            // A rise of 30 is past the point between 19.9 and 21 where a tool comes out, so it is
            // in the hand before any time has passed.
            player.move(0, player.fingerAt(0) - Vec2{0, 30});
            ASSERT_TRUE(tray->dragItem);
            const DragItem& tool = *tray->dragItem;
            player.move(0, corners[corner]);
            // 36 frames of a sixtieth make 0.6 seconds. The first look comes before the first
            // wait, so even the frame of the jump counts.
            for (int frame = 0; frame < 36; ++frame) {
                EXPECT_TRUE(twoThirdsInSight(tool)) << "frame " << frame;
                player.wait(1.0 / 60);
            }
            player.up(0);
            player.wait(0.4);
        }
    }
}

TEST_F(TrayItems, AStageToolSitsInTheHandAsOnItsOwnTable) {
    open({"Zoom", "Seawater", "Spoon"});
    // Keyed by place in the list, so 1 is the Seawater and 2 the Spoon. The offsets are scaled by
    // 0.7 below: (4, -225) puts the tip 2.8 right of the finger and 157.5 above it.
    const std::pair<std::size_t, Vec2> tipsFromFinger[] = {{1, {4, -225}}, {2, {-170, 100}}};
    for (const auto& [index, tip] : tipsFromFinger) {
        const DragItem& tool = pullOut(item(index));
        EXPECT_LT(distance(GameRig::fromStage(tool.tip()), player.fingerAt(0) + tip * 0.7), 0.01);
        player.up(0);
    }
}

TEST_F(TrayItems, TheEyeDropsDripEveryThreeTenthsUntilTheyAreLetGo) {
    open({"Zoom", "Eyedrops"});
    DragItem& drops = pullOut(item(1));
    drops.startUsig();
    player.wait(0.5);
    // Starting again must not set a second drip going beside the first. Drops at 0, 0.3, 0.6 and
    // 0.9 make four within the 1.05 seconds; two drips at once would make more.
    drops.startUsig();
    player.wait(0.55);
    player.shot("tray-drip");
    EXPECT_EQ(player.timesHeard("waterDrop"), 4);
    player.up(0);
    // Long enough for three more drops, had letting go not stopped them.
    player.wait(1);
    EXPECT_EQ(player.timesHeard("waterDrop"), 4);
}

TEST_F(TrayItems, TheCupIsFullAndUnusedAtEveryPickUp) {
    open({"Zoom", "Pipette", "Cup"});
    auto& cup = dynamic_cast<CupDrag&>(pullOut(item(2)));
    cup.used = true;
    cup.drinkLevel = 0;
    player.up(0);
    player.wait(0.4);
    // The reference from the first pick-up is read again below, so this relies on the tray handing
    // out the same cup object each time.
    pullOut(item(2));
    EXPECT_FALSE(cup.used);
    EXPECT_EQ(cup.drinkLevel, 100);
}

TEST_F(TrayItems, TheMicrobeKeepsBobbing) {
    Scene::childScene->add<BobbingMicrobe>();
    player.wait(4);
    const auto clip = sight::pictures("microbes/mic_red").at(0);
    // Four seconds in, the clip must still get above -4.9 and then back below -1, each within 0.4
    // seconds, so a bob that dies away or stops fails.
    EXPECT_TRUE(player.waitUntil([&clip] { return clip->y < -4.9; }, 0.4));
    EXPECT_TRUE(player.waitUntil([&clip] { return clip->y > -1; }, 0.4));
}

}  // namespace
}  // namespace game
