/*
 * Checks how the table handles dragged tools, the bin and the bag, using finger input on a stage
 * entered afresh for each test. The drag tests add Probe items, whose log records the order of
 * calls, while the bin and bag tests use the stage's own pictures. setState() puts the table
 * straight into a given state, and the waits after it count from that jump.
 */
#include <gmock/gmock.h>

#include "engine/display/Quad.h"
#include "game/core/Scene.h"
#include "game/patient/CursorMovement.h"
#include "game/stages/splinters/SplinterTable.h"
#include "game/stages/splinters/SprayDrag.h"
#include "play/Treatments.h"

namespace game {
namespace {

/// A plain square that notes what is done to it.
struct Probe : DragItem {
    Probe() : DragItem("probe") { dragSprite.add<Quad>(Rect{0, 0, 80, 80}, 0); }
    void startDrag(Vec2) override { log += "start "; }
    void stopDrag() override { log += "stop "; }
    void stopUsig() override { log += "rest "; }

    std::string log;
};

class TableTest : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so table() is not used without an
    // entered stage.
    void SetUp() override { ASSERT_TRUE(player.enter("girl", kSplinters)); }

    static Table& table() { return *Scene::splinterTable; }

    static Probe& addProbe(Vec2 home) {
        auto& probe = table().add<Probe>();
        probe.setScale(0.5);
        table().setupDragItem(probe, home, {.onStopDrag = [&probe] { probe.log += "stage "; }});
        return probe;
    }

    Player player;
};

TEST_F(TableTest, OneToolIsHeldAtATimeByThePointWhereItWasGrabbed) {
    Probe& first = addProbe({-50, -30});
    Probe& second = addProbe({50, -30});
    // Setting up the same item twice must not double its calls: the log below holds each word
    // once.
    table().setupDragItem(first, first.defaultPosition, first.callbacks);

    ASSERT_TRUE(player.grab(&first, 0));
    ASSERT_TRUE(player.grab(&second, 1));
    player.glide(1, {200, 200}, 0.1);
    player.up(1);
    // The offset from the grab point is kept, so (-50, -30) moved by (10, -100) gives (-40, -130).
    player.move(0, player.fingerAt(0) + Vec2{10, -100});
    EXPECT_LT(distance(first.position(), {-40, -130}), 0.1);
    EXPECT_TRUE(CursorMovement::paused());

    player.up(0);
    EXPECT_EQ(first.log, "start rest stop stage ");
    EXPECT_EQ(second.log, "");
    EXPECT_EQ(second.position(), (Vec2{50, -30}));
    EXPECT_FALSE(CursorMovement::paused());
}

TEST_F(TableTest, RetiringAToolLetsGoOfThatToolOnly) {
    Probe& held = addProbe({-50, -30});
    ASSERT_TRUE(player.grab(&held));
    table().stopDragItem(addProbe({50, -30}));
    EXPECT_TRUE(table().dragItem.is(held));

    table().stopDragItem(held);
    EXPECT_FALSE(CursorMovement::paused());
    player.up(0);
    player.tap(&held);
    // Retiring calls stopUsig() but neither stopDrag() nor the stage callback, and the later lift
    // and tap add nothing.
    EXPECT_EQ(held.log, "start rest ");
}

TEST_F(TableTest, TheBinStaysOpenAndLockedUntilTheLastAnnouncedItemHasLanded) {
    Bin& bin = table().bin;
    player.tap(&bin);
    EXPECT_TRUE(bin.isOpen());
    player.tap(&bin);
    EXPECT_FALSE(bin.isOpen());

    const auto leaf = sight::picture("lapai/leaf3");
    ASSERT_TRUE(player.grab(leaf.get(), 1));
    ASSERT_TRUE(player.tap("lapai/leaf2"));
    player.wait(1.5);
    // Finger 1 still holds leaf3, so this tap must not close the bin even though leaf2 has had 1.5
    // s to land.
    player.tap(&bin);
    EXPECT_TRUE(bin.isOpen());

    player.up(1);
    player.wait(1.1);
    EXPECT_FALSE(leaf);
    EXPECT_FALSE(bin.isOpen());
    EXPECT_FALSE(bin.isLocked());
}

TEST_F(TableTest, TheBagOpensOnceAndOnlyAfterItHasArrived) {
    table().setState(SplinterTable::kWashing);
    player.wait(2);
    ASSERT_TRUE(player.tap("lagaminas_front"));
    EXPECT_EQ(player.timesHeard("G_Lagaminas_atsidaro"), 0);

    player.wait(0.3);
    const Vec2 bag = sight::centerOf(*sight::picture("lagaminas_front"));
    player.tap(bag);
    player.tap(bag);
    EXPECT_FALSE(sight::one<SprayDrag>());
    player.wait(0.4);
    EXPECT_EQ(sight::all<SprayDrag>().size(), 1u);
    EXPECT_EQ(player.timesHeard("G_Lagaminas_atsidaro"), 1);
}

TEST_F(TableTest, ABagCalledBackDuringItsFarewellStays) {
    table().setState(SplinterTable::kWashing);
    player.wait(2.4);
    ASSERT_TRUE(player.tap("lagaminas_front"));
    // The new state comes right after the tap, with no wait between, and the 5 s that follow give
    // a departing bag time to vanish.
    table().setState(SplinterTable::kPlastering);
    player.wait(5);
    EXPECT_TRUE(player.tap("lagaminas_front"));
}

}  // namespace
}  // namespace game
