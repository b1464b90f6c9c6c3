/*
 * Plays the splinter stage with simulated fingers: leaves and splinters come off first, then dirt
 * is sprayed away and plasters are stuck on. The checks read the stage through Scene's table and
 * the child's current emotion, and measure the limits of a pull, a spray and a plaster's reach.
 * Tests of the later tools let the player treat up to the tool they need, while the others start
 * right after entering.
 */
#include <gmock/gmock.h>

#include "game/core/Scene.h"
#include "game/patient/Child.h"
#include "game/stages/splinters/PlasterDarg.h"
#include "game/stages/splinters/Splinter.h"
#include "game/stages/splinters/SplinterRules.h"
#include "game/stages/splinters/SplinterTable.h"
#include "game/stages/splinters/SprayDrag.h"
#include "play/Treatments.h"

namespace game {
namespace {

using testing::ElementsAre;

class Splinters : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(player.enter("girl", kSplinters)); }

    // Treats until the tool is there, then waits for it to settle. The reference is good only
    // while the tool stays in the stage.
    template <class Tool>
    Tool& playUntil() {
        player.treatUntil(kSplinters, [] { return !!sight::one<Tool>(); });
        player.wait(2.5);
        return *sight::one<Tool>();
    }

    // Refers to the face's own string, which changes with the next reaction, so a test that
    // collects several has to copy them.
    static const std::string& emotion() { return Scene::child->face().currentEmotion(); }

    Player player;
};

// The backward pull of 60 is longer than the 40 that works, so direction matters and not just
// distance. Forward, 22 is too short.
TEST_F(Splinters, ASplinterResistsAShortOrBackwardPull) {
    const auto splinter = sight::all<Splinter>()[1];
    for (const double distance : {-60, 22}) {
        ASSERT_TRUE(player.pull(splinter.get(), *splinter, distance));
        player.wait(0.5);
        EXPECT_FALSE(splinter->removed()) << distance;
    }
    ASSERT_TRUE(player.pull(splinter.get(), *splinter, 40));
    EXPECT_TRUE(splinter->removed());
    player.wait(1.1);
    EXPECT_FALSE(Scene::splinterTable->bin.isOpen());
}

// A check that all of none are out would be true by plain logic; the rules must answer false
// instead. The two seconds give a delayed change of step time to show itself.
TEST_F(Splinters, NoSplintersAtAllAreNotAllOut) {
    ToolsBehavior behavior;
    SplinterRules none(behavior);
    const int state = Scene::splinterTable->state();
    EXPECT_FALSE(none.checkSplinters());
    player.wait(2);
    EXPECT_EQ(Scene::splinterTable->state(), state);
    EXPECT_FALSE(sight::picture("lagaminas_front"));
}

TEST_F(Splinters, EachSplinterComesOutOfTheMiddleOfItsWound) {
    const auto splinters = sight::all<Splinter>();
    // Without this, an empty list would skip the loop and pass.
    ASSERT_FALSE(splinters.empty());
    for (const auto& splinter : splinters) {
        const Ref<Image> wood = sight::pictureIn(*splinter, "splinter");
        ASSERT_TRUE(wood);
        const Rect drawn = wood->transformTo(*splinter).apply(wood->texture()->painted);
        EXPECT_LT(std::abs(drawn.x), drawn.height / 4);
        EXPECT_LT(std::abs(drawn.center().y), drawn.height / 8);
    }
}

// The four leaves give reactions one to four, and the two splinters carry on with five and six
// instead of starting over.
TEST_F(Splinters, LeavesAndSplintersCountOnFromEachOtherInTheirReactions) {
    std::vector<std::string> reactions;
    for (const char* leaf : {"lapai/leaf9", "lapai/leaf8", "lapai/leaf3", "lapai/leaf2"}) {
        ASSERT_TRUE(player.tap(leaf));
        reactions.push_back(emotion());
    }
    for (const int i : {0, 1}) {
        // Looked up anew each round, so the second pull takes whichever splinter then stands
        // first.
        const auto splinter = sight::all<Splinter>()[0];
        ASSERT_TRUE(player.pull(splinter.get(), *splinter, 45)) << i;
        reactions.push_back(emotion());
    }
    EXPECT_THAT(reactions, ElementsAre("eSypsosi", "eSypsosi", "eJaustukasOoo", "eSypsosi",
                                       "syosena_nustebusi", "eJaustukasEue"));
}

TEST_F(Splinters, TwoFingersEachKeepTheirOwnLeaf) {
    const auto kept = sight::picture("lapai/leaf3");
    ASSERT_TRUE(player.grab(kept.get(), 1));
    ASSERT_TRUE(player.tap("lapai/leaf9"));
    // Finger 0 has tapped another leaf in between, and finger 1 must still carry the one it took.
    player.glide(1, {100, 100}, 0.4);
    EXPECT_LT(distance(sight::centerOf(*kept), {100, 100}), 5);
}

TEST_F(Splinters, TheSprayIsRefusedAtTheEyesTicklesTheBellyAndGoesHomeWhileDirtIsLeft) {
    auto& spray = playUntil<SprayDrag>();
    ASSERT_TRUE(player.pickUp(&spray));
    player.aim(spray, sight::centerOf(Scene::child->face().hit_left_eye));
    EXPECT_EQ(emotion(), "eNoUzsimerkusi");
    // Refused or not, the spray is heard here. The check asks only whether the sound is playing,
    // not how loud it is.
    EXPECT_TRUE(player.device().gainOf("P_purskiklis"));
    player.aim(spray, {190, 347});
    EXPECT_EQ(emotion(), "eSypsena");
    // Away from the child the sound must stop, though the spray is still in hand.
    player.aim(spray, {50, 380});
    EXPECT_FALSE(player.device().gainOf("P_purskiklis"));

    player.up(0);
    EXPECT_FALSE(player.grab(&spray)) << "not while it fades";
    player.wait(0.6);
    EXPECT_EQ(spray.position(), spray.defaultPosition);
    EXPECT_EQ(Scene::splinterTable->state(), SplinterTable::kWashing);
}

TEST_F(Splinters, APlasterSticksOnlyWithinReachAndTheColoursGoOnAcrossVisits) {
    auto& plaster = playUntil<PlasterDarg>();
    const auto place = sight::one<PlasterPosition>();
    // The reach lies between the two distances: at 31 the place stays open, at 29 it closes.
    for (const double miss : {31, 29}) {
        ASSERT_TRUE(player.pickUp(&plaster));
        player.aim(plaster, sight::centerOf(*place) - Vec2{0, miss});
        player.up(0);
        player.wait(0.6);
        EXPECT_EQ(place->isOpen, miss > 30);
    }
    // The plaster that stuck now hangs under the same parent as its place, so it belongs to the
    // child's picture and not to the box.
    EXPECT_TRUE(place->parent()->contains(*sight::picture("plastersbox/melynas3")));

    ASSERT_TRUE(player.heal(kSplinters));
    ASSERT_TRUE(player.enter("girl", kSplinters));
    // Eight were taken, and a ninth was in the box as it went.
    EXPECT_EQ(playUntil<PlasterDarg>().texture(), "plastersbox/zalias2");
}

}  // namespace
}  // namespace game
