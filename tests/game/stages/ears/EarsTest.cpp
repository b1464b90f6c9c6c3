/*
 * Plays the ear treatment with simulated fingers and holds the mushrooms, cotton sticks, swab and
 * pipette to their exact limits. Each test starts in the stage with the girl, and the helpers
 * either reach live objects through Scene and the child's face or carry out one whole gesture. The
 * stage moves from picking to wiping to dripping, so a test of a later tool first lets the player
 * treat its way there. The waits belong to the tests: they let growth, falling drops and homeward
 * moves end before the next check.
 */
#include <gmock/gmock.h>

#include "game/core/Scene.h"
#include "game/patient/Child.h"
#include "game/patient/CursorMovement.h"
#include "game/stages/ears/Bandage.h"
#include "game/stages/ears/CottonDrag.h"
#include "game/stages/ears/CottonDrag2.h"
#include "game/stages/ears/EarsFace.h"
#include "game/stages/ears/MushromTable.h"
#include "game/stages/ears/Mushroom2.h"
#include "game/stages/ears/PipetteDrag.h"
#include "play/Treatments.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Ears : public testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so the accessors below are
    // not used on a stage that was never entered.
    void SetUp() override { ASSERT_TRUE(player.enter("girl", kEars)); }
    void TearDown() override { EXPECT_THAT(player.lines("missing"), IsEmpty()); }

    static MushromTable& table() { return *Scene::mushroomTable; }
    static EarsFace& face() { return Scene::child->face<EarsFace>(); }
    static EarSick& left() { return face().ausis_sick_left; }
    static EarSick& right() { return face().ausis_sick_right; }

    /// Plays on until the bag has brought that tool and gone.
    template <class Tool>
    Ref<Tool> treatUntilThereIs() {
        // An EXPECT, because ASSERT works only in functions that return void. After a failure the
        // caller still goes on with whatever Ref comes back.
        EXPECT_TRUE(player.treatUntil(kEars, [] { return static_cast<bool>(sight::one<Tool>()); }));
        player.wait(2.5);
        return sight::one<Tool>();
    }

    /// Takes the stick that waits in the cup, which is the frontmost.
    Ref<CottonDrag2> takeStick(int finger) {
        const auto stick = sight::all<CottonDrag2>().back();
        EXPECT_TRUE(player.pickUp(stick.get(), finger));
        return stick;
    }

    // The finger must already hold the stick. Strokes add up over calls, on the ear as well as on
    // the stick.
    void wipe(const CottonDrag2& stick, const EarSick& ear, int strokes, int finger = 0) {
        player.rub(stick, sight::centerOf(ear.hit), strokes, finger);
    }

    // Lets the pipette go 15 units beside the centre of the ear's drop area, so landing there does
    // not depend on a perfect aim. The last wait covers both outcomes, settling in the ear or
    // going home.
    void releaseOver(PipetteDrag& pipette, const EarSick& ear) {
        ASSERT_TRUE(player.pickUp(&pipette));
        player.aim(pipette, sight::centerOf(ear.dropsHit) + Vec2{15, 0});
        player.wait(0.4);  // the ear moves with the gaze
        player.up(0);
        player.wait(0.7);
    }

    // The pause after each tap lets the drop finish falling, since a tap during the fall gives no
    // new drop.
    void drip(PipetteDrag& pipette, int drops) {
        for (int i = 0; i < drops; ++i) {
            ASSERT_TRUE(player.tap(&pipette));
            player.wait(0.3);
        }
    }

    Player player;
};

// Finger 0 holds the plaster off one ear for 0.9 seconds, enough for mushroom 2 to reach its full
// scale of 1.45, while mushroom 5 on the other ear stays at 0.5. A pull of 45 then leaves the
// mushroom in and the bin shut, and one of 65 takes it out.
TEST_F(Ears, MushroomsGrowUnderTheHeldPlasterAndComeOutOnlyToALongPull) {
    const auto mushrooms = sight::all<Mushroom2>();
    ASSERT_THAT(mushrooms, SizeIs(6));
    Mushroom2& biggest = *mushrooms[2];

    ASSERT_TRUE(player.grab(sight::one<Bandage>().get()));
    player.wait(0.9);
    EXPECT_DOUBLE_EQ(biggest.scaleX, 1.45);
    EXPECT_DOUBLE_EQ(mushrooms[5]->scaleX, 0.5) << "the other ear is still covered";
    player.up(0);
    player.wait(1.1);

    ASSERT_TRUE(player.pull(&biggest, biggest, 45));
    player.wait(0.3);
    EXPECT_FALSE(biggest.removed());
    EXPECT_FALSE(table().bin.isOpen());

    ASSERT_TRUE(player.pull(&biggest, biggest, 65));
    EXPECT_TRUE(biggest.removed());
    EXPECT_EQ(player.timesHeard("G_Grybas_reakcijos_03"), 2);
    EXPECT_EQ(table().state(), MushromTable::kPicking);
    EXPECT_TRUE(player.waitUntil([] { return !table().bin.isOpen(); }, 1.1));
}

TEST_F(Ears, AMushroomTornOutWhileItGrowsKeepsItsSizeInTheHand) {
    Mushroom2& mushroom = *sight::all<Mushroom2>()[2];
    ASSERT_TRUE(player.grab(sight::one<Bandage>().get(), 1));
    // Finger 1 keeps the plaster away while finger 0 goes straight for the mushroom. Without a
    // wait between them, the mushroom is still growing when it comes out.
    player.move(1, {192, 400});
    ASSERT_TRUE(player.grab(&mushroom));
    player.move(0, player.fingerAt(0) + Vec2{0, -100});
    ASSERT_TRUE(mushroom.removed());

    const double scale = mushroom.scaleX;
    // Longer than the 0.9 seconds in which a mushroom grows fully, so growth that went on in the
    // hand would show in the scale.
    player.wait(1);
    EXPECT_DOUBLE_EQ(mushroom.scaleX, scale);
}

// The left ear clears at stroke 48 + 1 = 49. The ten strokes after that do not count for the
// stick, so the first one on the right ear is its 50th and uses it up.
TEST_F(Ears, AnEarTakes49StrokesAndAStick50) {
    treatUntilThereIs<CottonDrag2>();
    const auto stick = takeStick(0);

    wipe(*stick, left(), 48);
    EXPECT_FALSE(left().isClear());
    wipe(*stick, left(), 1);
    EXPECT_TRUE(left().isClear());
    wipe(*stick, left(), 10);
    EXPECT_TRUE(stick->ready()) << "a clean ear does not soil it";
    EXPECT_FALSE(table().bin.isOpen());

    wipe(*stick, right(), 1);
    EXPECT_FALSE(stick->ready());
    EXPECT_TRUE(table().bin.isOpen());
    // Sixty strokes would be more than enough to clear this ear, so it stays unclear only because
    // a used-up stick no longer wipes.
    wipe(*stick, right(), 60);
    EXPECT_FALSE(right().isClear());
    EXPECT_EQ(face().currentEmotion(), "eValoAusis");

    player.up(0);
    player.wait(1.1);
    EXPECT_FALSE(stick);
    EXPECT_FALSE(table().bin.isOpen());
    EXPECT_EQ(table().state(), MushromTable::kWiping);
}

TEST_F(Ears, EachFingerHoldsAStickOfItsOwn) {
    treatUntilThereIs<CottonDrag2>();
    const auto first = takeStick(0);
    player.move(0, {100, 330});
    const auto second = takeStick(1);
    player.move(1, {300, 330});
    // Two sticks in the hands and a fresh one waiting in the cup.
    EXPECT_THAT(sight::all<CottonDrag2>(), SizeIs(3));

    player.up(0);
    player.move(1, {280, 300});
    // The tip is given in stage coordinates, so it is converted before the comparison. It sits 20
    // units above the finger.
    EXPECT_LT(distance(Player::fromStage(second->tip()), {280, 280}), 0.01);
    player.up(1);
    player.wait(1.1);
    EXPECT_FALSE(first || second);
    EXPECT_FALSE(table().bin.isOpen());
}

// The first stick is full after 49 + 1 strokes. The second adds 48 to the one stroke already on
// the right ear, which makes 49 and clears it.
TEST_F(Ears, AFullStickTakenOutOfTheHandLeavesTheBinShutAndTheChildBlinking) {
    treatUntilThereIs<CottonDrag2>();
    const auto full = takeStick(0);
    wipe(*full, left(), 49);
    wipe(*full, right(), 1);
    const auto last = takeStick(1);
    wipe(*last, right(), 48, 1);
    ASSERT_FALSE(full->ready());
    ASSERT_TRUE(right().isClear());
    EXPECT_EQ(table().state(), MushromTable::kWiping) << "until a stick is let go";

    player.up(1);
    EXPECT_EQ(table().state(), MushromTable::kDripping);
    EXPECT_FALSE(full);
    // Finger 0 is still down, though its stick went when the other finger let go. Moving it on
    // must not bring back a stick or open the bin.
    player.glide(0, {192, 300}, 1.1);
    EXPECT_THAT(sight::all<CottonDrag2>(), IsEmpty());
    EXPECT_FALSE(table().bin.isOpen());
    EXPECT_FALSE(table().bin.isLocked());
    EXPECT_FALSE(CursorMovement::paused());
}

TEST_F(Ears, OnlyTheEarWithTheSilhouetteTakesThePipette) {
    PipetteDrag& pipette = *treatUntilThereIs<PipetteDrag>();

    // The left ear is the one to be treated first, so over the right one the pipette is refused
    // and returns exactly to its default position.
    releaseOver(pipette, right());
    EXPECT_FALSE(pipette.inPlace());
    EXPECT_EQ(pipette.position(), pipette.defaultPosition);
    EXPECT_FALSE(left().isSiluetOn());

    releaseOver(pipette, left());
    EXPECT_TRUE(pipette.inPlace());
    EXPECT_FALSE(left().isSiluetOn());
    EXPECT_LT(distance(pipette.tip(), left().dropsHit.toStage() + Vec2{0, 10}), 2);
}

TEST_F(Ears, FourDropsHealAnEarAndSendThePipetteHomeToFill) {
    PipetteDrag& pipette = *treatUntilThereIs<PipetteDrag>();
    releaseOver(pipette, left());

    // No wait follows this tap, so the next one comes while the first drop is falling and is lost.
    // Two more make three drops, and the ear is still red.
    player.tap(&pipette);
    drip(pipette, 1);
    EXPECT_EQ(player.timesHeard("Lasiukas_02"), 1) << "no drop while one is falling";
    drip(pipette, 2);
    EXPECT_TRUE(left().rednessOn());

    // The finger that squeezes out the last drop stays down.
    ASSERT_TRUE(player.grab(&pipette));
    player.wait(0.3);
    EXPECT_TRUE(sight::picture("pipette/pipette_top_3"));
    EXPECT_FALSE(left().rednessOn());
    // The pipette goes home and fills up although the finger has not been lifted.
    player.wait(1);
    player.up(0);
    EXPECT_EQ(pipette.position(), pipette.defaultPosition);
    EXPECT_TRUE(pipette.full());
    EXPECT_FALSE(sight::picture("pipette/pipette_top_3"));
    EXPECT_EQ(player.timesHeard("P_plojimai"), 0);

    releaseOver(pipette, right());
    drip(pipette, 4);
    EXPECT_EQ(player.timesHeard("P_plojimai"), 1);
}

// The test puts the swab on the table itself and calls useStick directly, so each head is soiled
// without any rubbing. Left first leaves clear_r true, and the second call brings the second patch
// of wax.
TEST_F(Ears, TheTwoHeadedSwabSoilsOneHeadAtATimeAndLiesDown) {
    auto& swab = table().add<CottonDrag>();
    swab.setScale(Table::items_scale);
    table().setupDragItem(swab, {0, -60});
    EXPECT_THAT(sight::pictures("cotton/"), IsEmpty());

    ASSERT_TRUE(player.pickUp(&swab));
    player.move(0, {230, 330});
    swab.useStick("left");
    player.wait(0.35);
    player.show("swab");
    const auto wax = sight::pictures("cotton/ear_wax");
    ASSERT_THAT(wax, SizeIs(1));
    EXPECT_LT(wax[0]->toStage().x, swab.tip().x);
    EXPECT_FALSE(swab.clear_l);
    EXPECT_TRUE(swab.clear_r);

    player.up(0);
    swab.useStick("right");
    swab.movetozero();
    player.wait(0.55);
    EXPECT_THAT(sight::pictures("cotton/ear_wax"), SizeIs(2));
    // Once it lies down, the middle of the stick's picture must fall on the swab's own origin.
    const Vec2 middle = sight::centerOf(*sight::picture("cotton/cotton_stick"));
    EXPECT_LT(distance(middle, Player::fromStage(swab.toStage())), 0.01);
}

}  // namespace
}  // namespace game
