/*
 * Plays the honey stage with simulated fingers, from pulling stingers through creaming the stings
 * to the tissue and the wasp. The stage is offered through a stages.xml in a temporary application
 * folder, which has to be written before the player starts with that path. Tests of one limit call
 * clear or setState directly where counting real strokes would be slow or inexact, and the rest go
 * through touches. The table reached through Scene holds the bumps, the wasps, the bin and the
 * item in hand that the checks read.
 */
#include <gmock/gmock.h>

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/patient/Child.h"
#include "game/stages/cold/NapkinDarg.h"
#include "game/stages/honey/BiteBump.h"
#include "game/stages/honey/CreamDrag.h"
#include "game/stages/honey/HandHoney.h"
#include "game/stages/honey/HoneyFace.h"
#include "game/stages/honey/HoneyTable.h"
#include "game/stages/honey/Sirse.h"
#include "play/Treatments.h"
#include "support/AppFolder.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kTube = "cream/cream_tube";

// Writes the stage list in its constructor, so the file is there as soon as the folder exists. It
// must outlive the player that is given its path.
struct HoneyFolder : AppFolder {
    HoneyFolder() { write("stages.xml", R"(<data><stages><stage id="honey"/></stages></data>)"); }
};

HoneyTable& table() {
    return *Scene::honeyTable;
}

// Treats until the picture shows, then waits half a second more whether it came or not. The result
// tells which, so callers assert on it.
bool playUntilSeen(Player& player, std::string_view picture) {
    const bool seen = player.treatUntil(kHoney, [picture] { return !!sight::picture(picture); });
    player.wait(0.5);
    return seen;
}

/// Waits for the wasp to come out from behind the child.
bool swatWasp(Player& player) {
    // The front wasp is the one that flies about; the one at the back of the list sits behind the
    // pot. The chain stops at the first failure, so the tap is tried only once a finger can land
    // on the wasp, within 20 seconds.
    const Ref<Sirse> wasp = table().sirses.front();
    return player.waitUntil([&wasp] { return sight::touchPoint(*wasp).has_value(); }, 20) &&
           player.tap(wasp.get()) && wasp->removed();
}

// Three children, each on a screen of another shape, go through the same visit. Player is built
// inside the loop, so each case starts from a fresh game.
TEST(HoneyStage, IsPlayedUpToTheTissueAndEndsOnlyByLeaving) {
    const HoneyFolder folder;
    const std::pair<std::string_view, platform::Screen> cases[] = {
        {"girl", {640, 960}}, {"boy", {768, 1024}}, {"afro", {1080, 2400}}};
    for (const auto& [character, screen] : cases) {
        SCOPED_TRACE(character);
        Player player({.screen = screen, .appDir = folder.path()});
        ASSERT_TRUE(player.enter(character, kHoney));
        EXPECT_EQ(table().bumps.size(), 8u);
        ASSERT_TRUE(playUntilSeen(player, "napkin/napkin_box"));
        EXPECT_EQ(table().state(), HoneyTable::kWiping);
        // One pop for each of the eight bumps, so no stinger is counted twice or skipped.
        EXPECT_EQ(player.timesHeard("splinter_pop"), 8);

        const auto napkin = sight::one<NapkinDarg>();
        ASSERT_TRUE(player.pickUp(napkin.get()));
        // The tissue is only held over the moustache and let go, with no rubbing. That is why the
        // stage does not end even after the wasp is down.
        player.aim(*napkin, sight::centerOf(*sight::one<Moustache>()));
        player.show("tissue");
        player.up(0);

        EXPECT_THAT(player.device().soundingLoops(), Contains("sirse_sound"));
        // The result is not checked: this only waits for the wasp to be near x = 170 before it is
        // shown.
        player.waitUntil([] { return std::abs(table().sirses.front()->x - 170) < 5; });
        player.show("wasp");
        ASSERT_TRUE(swatWasp(player));
        EXPECT_THAT(player.device().soundingLoops(), Not(Contains("sirse_sound")));
        player.wait(8);
        EXPECT_FALSE(napkin);
        EXPECT_EQ(player.timesHeard("P_plojimai"), 0);

        ASSERT_TRUE(player.tap("exit"));
        ASSERT_TRUE(player.waitUntil([&player] { return player.atFolder(); }));
        EXPECT_THAT(player.lines("missing"), IsEmpty());
    }
}

class Honey : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(player.enter("girl", kHoney)); }

    // Declared before the player, so it is built first and destroyed last. Swapping the two would
    // pass a path from a folder that does not exist yet.
    HoneyFolder folder;
    Player player{{.appDir = folder.path()}};
};

// A pull of 22 leaves the stinger in and one of 28 brings it out. The 40 strokes made while it is
// still in must not count, or the sting would be healed at once instead of at the eleventh stroke
// after the pull.
TEST_F(Honey, AStingerResistsAShortPullAndItsStingHealsAtTheEleventhStroke) {
    BiteBump& bump = *table().bumps[1];
    ASSERT_TRUE(player.pull(&bump, bump, 22));
    for (int stroke = 0; stroke < 40; ++stroke) bump.clear();
    EXPECT_FALSE(bump.removed() || bump.cleared());

    player.wait(0.3);
    ASSERT_TRUE(player.pull(&bump, bump, 28));
    ASSERT_TRUE(bump.removed());
    player.wait(1.1);
    for (int stroke = 0; stroke < 10; ++stroke) bump.clear();
    EXPECT_FALSE(bump.cleared());
    bump.clear();
    EXPECT_TRUE(bump.cleared());
}

// Compares the stinger's painted area with the bump's own axes, on which the pull runs along x.
// For a stinger drawn 16 high, the root must lie within 4 of the bump's origin and the middle line
// within 2 of its axis. The equal width shows that it is not shortened.
TEST_F(Honey, EachStingerStandsAtFullLengthOutOfTheMiddleOfItsBump) {
    for (std::size_t i = 0; i < table().bumps.size(); ++i) {
        SCOPED_TRACE(i);
        const BiteBump& bump = *table().bumps[i];
        const Ref<Image> stinger = sight::pictureIn(bump, "splinter");
        ASSERT_TRUE(stinger);
        const Rect paint = stinger->texture()->painted;
        const Rect drawn = stinger->transformTo(bump).apply(paint);

        EXPECT_NEAR(drawn.width, paint.width, 0.5);
        EXPECT_LT(std::abs(drawn.x), drawn.height / 4) << "its root is in the bump";
        EXPECT_LT(std::abs(drawn.center().y), drawn.height / 8) << "it points along the pull";
    }
}

TEST_F(Honey, ATouchOnTheTubeWhileTheCreamIsOutOrInHandChangesNothing) {
    ASSERT_TRUE(playUntilSeen(player, kTube));
    ASSERT_TRUE(player.tap(kTube));
    player.wait(0.4);
    const auto cream = sight::one<CreamDrag>();
    ASSERT_TRUE(player.tap(kTube));
    // Checked straight after the tap, with no wait, so a cream that began to appear anew would be
    // caught at another scale.
    EXPECT_DOUBLE_EQ(cream->scaleX, 0.3);

    // Finger 1 holds the cream, which leaves finger 0 free to tap the tube. After the release the
    // same cream object is hidden, not removed, and the next tap shows it again.
    ASSERT_TRUE(player.pickUp(cream.get(), 1));
    player.glide(1, {330, 380}, 0.2);
    ASSERT_TRUE(player.tap(kTube));
    player.up(1);
    player.wait(0.3);
    EXPECT_FALSE(cream->visible);
    ASSERT_TRUE(player.tap(kTube));
    EXPECT_TRUE(cream->visible);
}

TEST_F(Honey, TheStingsTheBinAndTheTubeAreOnAPhonesScreen) {
    const Rect screen = Game::screenSize().grown(-20);
    for (const auto& bump : table().bumps) EXPECT_TRUE(screen.contains(sight::centerOf(*bump)));
    EXPECT_TRUE(screen.contains(sight::centerOf(table().bin)));
    ASSERT_TRUE(playUntilSeen(player, "napkin/napkin_box"));
    // Stricter than the checks above: a finger must be able to land on the tube, not just find its
    // centre on the screen.
    EXPECT_TRUE(sight::touchPoint(*sight::picture(kTube)));
}

TEST_F(Honey, TheCreamStaysInHandWhenTheLastStingHealsAndTheTubeGivesOneMoreDab) {
    ASSERT_TRUE(playUntilSeen(player, kTube));
    // Gives false when the tube yields no cream that can be picked up, which the last check relies
    // on.
    const auto takeCream = [this] {
        player.tap(kTube);
        player.wait(0.4);
        return player.pickUp(sight::one<CreamDrag>().get());
    };
    const auto letGo = [this] {
        player.up(0);
        player.wait(1);
    };
    ASSERT_TRUE(takeCream());
    player.glide(0, {300, 60}, 0.1);
    const Vec2 inHand = table().dragItem->position();
    // Changes the step while the cream is in hand, as the last healed sting would. The cream must
    // not jump; after it is let go, the tube gives one more dab and then none.
    table().setState(HoneyTable::kWiping);
    EXPECT_EQ(table().dragItem->position(), inHand);
    letGo();
    ASSERT_TRUE(takeCream());
    letGo();
    EXPECT_FALSE(takeCream());
}

// The pot covers this wasp, so finger 1 has to hold the pot aside while finger 0 taps. The buzz
// goes on afterwards because the other wasp is still flying.
TEST_F(Honey, TheWaspFromThePotDoesNotCountAndLeavingEndsTheBuzz) {
    const auto wasp = sight::all<Sirse>().back();
    EXPECT_FALSE(sight::touchPoint(*wasp));
    ASSERT_TRUE(player.grab(sight::picture("honney_pot").get(), 1));
    player.move(1, {100, 400});
    ASSERT_TRUE(player.tap(wasp.get()));
    player.up(1);
    player.wait(1);
    EXPECT_FALSE(wasp);
    EXPECT_EQ(player.timesHeard("kick_fly"), 1);
    EXPECT_THAT(player.device().soundingLoops(), Contains("sirse_sound"));

    player.back();
    ASSERT_TRUE(player.waitUntil([this] { return player.atFolder(); }));
    // An exact match: the folder's music is the only loop left, so a buzz that outlived the stage
    // would fail here.
    EXPECT_THAT(player.device().soundingLoops(), ElementsAre("Doctor_muzikike"));
}

TEST_F(Honey, WouldEndOnceTheWaspIsDownAndTheMoustacheWiped) {
    ASSERT_TRUE(playUntilSeen(player, "napkin/napkin_box"));
    Moustache& moustache = Scene::child->face<HoneyFace>().moustache;
    // Fourteen wipes are not enough. Two more still bring no applause while the wasp is about, so
    // the end needs both.
    for (int wipe = 0; wipe < 14; ++wipe) moustache.clear();
    EXPECT_FALSE(moustache.cleared());
    for (int wipe = 0; wipe < 2; ++wipe) moustache.clear();
    EXPECT_EQ(player.timesHeard("P_plojimai"), 0);

    ASSERT_TRUE(swatWasp(player));
    EXPECT_TRUE(player.heal(kHoney));
    EXPECT_THAT(player.lines("missing"), IsEmpty());
}

TEST_F(Honey, ScribblingWithThreeFingersStrandsNoStep) {
    // A fixed seed makes the scribbling the same on every run, so a failure can be repeated.
    Random dice(7);
    // The top bound sets how much of the screen is scribbled on: 80 takes in nearly all of it, 450
    // only a strip at the bottom. The fingers go down, glide and lift in different orders, so one
    // often lifts while others still hold something.
    const auto scribble = [&](double top) {
        const auto anywhere = [&] { return Vec2{dice.next(40, 345), dice.next(top, 490)}; };
        for (int round = 0; round < 60; ++round) {
            for (const int finger : {0, 1, 2}) player.down(finger, anywhere());
            for (const int finger : {2, 0, 1}) player.glide(finger, anywhere(), 0.05);
            for (const int finger : {1, 0, 2}) player.up(finger);
        }
    };
    scribble(80);
    ASSERT_TRUE(playUntilSeen(player, kTube));
    scribble(450);
    ASSERT_TRUE(playUntilSeen(player, "napkin/napkin_box"));
    scribble(450);
    player.wait(2);
    // A locked bin or an item still in hand after two seconds would mean that a crossed gesture
    // was never finished.
    EXPECT_FALSE(table().bin.isLocked());
    EXPECT_FALSE(table().dragItem);
}

// Both points are in the hand's own coordinates. A mask laid from another starting point would
// shift against the picture and could lose the first point or gain the second.
TEST_F(Honey, TheHandsMaskBeginsAtTheCornerOfItsPicture) {
    const auto hand = sight::one<HandHoney>();
    EXPECT_TRUE(hand->hit({25, 60}));
    EXPECT_FALSE(hand->hit({-95, -125}));
}

}  // namespace
}  // namespace game
