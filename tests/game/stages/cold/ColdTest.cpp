/*
 * Plays the cold treatment by touch and checks its medicine, tissues, sprays, germs, sneezes and
 * falling fever. What the girl is given as medicine depends on the random seed, so two fixtures
 * first search for a seed that yields tea or syrup and then play with it. The others use seed 1. A
 * test usually lets the player treat the child up to a given tool, handles that tool itself, and
 * compares the table's state, the sounds and the pictures. The face and table come from the global
 * scene, which is filled by entering the treatment.
 */
#include <gmock/gmock.h>

#include "game/core/Scene.h"
#include "game/patient/Child.h"
#include "game/patient/CursorMovement.h"
#include "game/stages/cold/ColdFace.h"
#include "game/stages/cold/ColdTable.h"
#include "game/stages/cold/CupDrag.h"
#include "game/stages/cold/NapkinDarg.h"
#include "game/stages/cold/SeawaterDrag.h"
#include "game/stages/cold/SpoonDrag.h"
#include "game/stages/cold/Spray2Drag.h"
#include "game/stages/cold/ThermometerDrag.h"
#include "play/Treatments.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays a throwaway game up to the point where either the cup or the spoon turns up, and tells
// which it was.
bool getsTea(std::string_view character, std::uint64_t seed) {
    Player player({.seed = seed});
    player.enter(character, kCold);
    player.treatUntil(kCold, [] { return sight::one<CupDrag>() || sight::one<SpoonDrag>(); });
    return !!sight::one<CupDrag>();
}

/// The first seed with which the girl gets tea, or with which she does not.
std::uint64_t seedFor(bool tea) {
    // Every try costs a played game, so the search is bounded: seeds 1 to 19 are tried.
    std::uint64_t seed = 1;
    while (seed < 20 && getsTea("girl", seed) != tea) ++seed;
    return seed;
}

class Cold : public testing::Test {
protected:
    explicit Cold(std::uint64_t seed = 1) : player({.seed = seed}) {}

    void SetUp() override { ASSERT_TRUE(player.enter("girl", kCold)); }

    // The tool belongs to the scene, so the reference holds only while the game keeps the tool
    // there.
    template <class Tool>
    Tool& playUntil() {
        player.treatUntil(kCold, [] { return !!sight::one<Tool>(); });
        player.wait(2.5);
        return *sight::one<Tool>();
    }

    /// Holds the tool to the mouth for so many frames and takes it away, with the finger still
    /// down.
    void sip(const DragItem& tool, int frames) {
        player.rub(tool, sight::centerOf(face().hitArea1), frames);
        player.rub(tool, {192, 400}, 1);
    }

    static ColdFace& face() { return Scene::child->face<ColdFace>(); }
    static int state() { return Scene::coldTable->state(); }
    static double reading() { return sight::picture("thermometer/thermo_liq")->width(); }
    std::optional<double> gainOf(const std::string& name) { return player.device().gainOf(name); }

    Player player;
};

struct ColdWithTea : Cold {
    // The search runs while the base's argument is worked out, so its trial players are gone
    // before the fixture's own is built. They all work on the same global scene.
    ColdWithTea() : Cold(seedFor(true)) {}
};

struct ColdWithSyrup : Cold {
    ColdWithSyrup() : Cold(seedFor(false)) {}
};

TEST(ColdMedicine, TheBoyNeverGetsTea) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) EXPECT_FALSE(getsTea("boy", seed)) << seed;
}

TEST_F(ColdWithTea, TeaHealsAndTheFeverFallsWithEveryStep) {
    playUntil<CupDrag>();
    // The width of the liquid stands for the fever. It drops by about 37 at each step: 155, 117,
    // 80, 44.
    EXPECT_NEAR(reading(), 155, 0.01);
    playUntil<NapkinDarg>();
    EXPECT_NEAR(reading(), 117, 0.01);
    for (const char* symptom : {"redface", "gerkle", "eye_drop", "inhalatorTexture"}) {
        EXPECT_FALSE(sight::picture(symptom)) << symptom;
    }
    playUntil<SeawaterDrag>();
    EXPECT_NEAR(reading(), 80, 0.01);
    playUntil<Spray2Drag>();
    EXPECT_NEAR(reading(), 44, 0.01);
    EXPECT_THAT(player.device().soundingLoops(), ElementsAre("P_fonas"));

    ASSERT_TRUE(player.heal(kCold));
    EXPECT_EQ(player.timesHeard("D_bakterijos_sprogsta_01"), 15);
    EXPECT_THAT(player.lines("missing"), IsEmpty());
}

TEST_F(ColdWithSyrup, TheSpoonEmptiesInBoutsAndHeals) {
    auto& spoon = playUntil<SpoonDrag>();
    // Contact is counted in frames. One second leaves the spoon full and two thirds of a second
    // more empties it, so the bouts must add up across a release: at 60 frames a second, 60 and
    // then 40.
    const int second = static_cast<int>(runtime().frameRate());
    ASSERT_TRUE(player.pickUp(&spoon));
    sip(spoon, second);
    player.up(0);
    player.wait(2);
    EXPECT_TRUE(spoon.full());
    EXPECT_EQ(spoon.position(), Vec2{});

    ASSERT_TRUE(player.pickUp(&spoon));
    sip(spoon, second * 2 / 3);
    EXPECT_FALSE(spoon.full());
    player.up(0);
    EXPECT_EQ(state(), ColdTable::kFirstTissue);
    player.wait(0.4);
    EXPECT_FALSE(gainOf("geria_arbata")) << "the sound has outlived the spoon";
    EXPECT_TRUE(player.heal(kCold));
}

TEST_F(ColdWithTea, DrinkingResumedAtOnceIsHeard) {
    auto& cup = playUntil<CupDrag>();
    ASSERT_TRUE(player.pickUp(&cup));
    sip(cup, 10);
    // Short enough for the drinking sound still to be on its way out; full gain afterwards shows
    // that resuming brings it back.
    player.wait(0.15);
    player.rub(cup, sight::centerOf(face().hitArea1), 40);
    EXPECT_EQ(gainOf("geria_arbata"), 1);
    // Ten frames and then forty make the level 50, one unit a frame. That is not the whole cup, so
    // letting go leaves the state at the medicine.
    EXPECT_NEAR(cup.drinkLevel, 50, 1);

    player.up(0);
    player.wait(1);
    EXPECT_FALSE(gainOf("geria_arbata"));
    EXPECT_EQ(state(), ColdTable::kMedicine);
}

TEST_F(Cold, TheChildSneezesUntilTheMedicineButNotWithAToolInHand) {
    auto& thermometer = playUntil<ThermometerDrag>();
    ASSERT_TRUE(player.pickUp(&thermometer));
    player.wait(1);
    const int before = player.timesHeard("pchy");
    // Eight seconds in hand bring no sneeze, though one comes within 3.8 s of letting go.
    player.wait(8);
    EXPECT_EQ(player.timesHeard("pchy"), before);

    player.up(0);
    player.wait(3.8);
    player.show("sneeze");
    EXPECT_EQ(player.timesHeard("pchy"), before + 1);
    EXPECT_EQ(thermometer.position(), (Vec2{0, -10}));
    EXPECT_FALSE(sight::picture("thermometer/new_thermo_white"));

    playUntil<NapkinDarg>();
    const int inAll = player.timesHeard("pchy");
    player.wait(8);
    EXPECT_EQ(player.timesHeard("pchy"), inAll);
}

TEST_F(Cold, AnExpressionInMidSneezeDoesNotLeaveTheEyesShut) {
    // The sound may already have been heard on the way here, so the test waits for a new one,
    // which marks a sneeze under way.
    const int before = player.timesHeard("aa");
    ASSERT_TRUE(player.waitUntil([&] { return player.timesHeard("aa") > before; }, 6));
    face().returnToNeutral();  // as when a cup is put down
    player.wait(1);
    EXPECT_EQ(face().eyeCover.frame(), Emotions::kHappy);
    player.wait(0.7);
    EXPECT_EQ(face().eyeCover.frame(), Emotions::kAtRest);
    EXPECT_EQ(face().eyeCover2.frame(), Emotions::kAtRest);
}

TEST_F(Cold, ATissueThatIsOnlyTappedIsSeenOnItsWayToTheBin) {
    auto& tissue = playUntil<NapkinDarg>();
    EXPECT_FALSE(sight::picture("napkin/napkin"));
    ASSERT_TRUE(player.tap(&tissue));
    player.wait(0.3);
    const auto picture = sight::picture("napkin/napkin");
    ASSERT_TRUE(picture);
    // Full opacity matters as much as the place: a tissue still faded out would cross to the bin
    // unseen.
    EXPECT_EQ(picture->parent()->alpha, 1);
    EXPECT_TRUE(Scene::coldTable->bin.contains(*picture));
}

TEST_F(Cold, UnusedTissuesGoIntoTheBinAndChangeNothing) {
    playUntil<NapkinDarg>();
    // The last tissue is looked up anew for each tap, because the tapped one leaves for the bin
    // and another takes its place.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(player.tap(sight::all<NapkinDarg>().back().get()));
    player.wait(1.2);
    EXPECT_EQ(state(), ColdTable::kFirstTissue);
    EXPECT_TRUE(face().sickNose.dropsOn());
    EXPECT_EQ(sight::all<NapkinDarg>().size(), 1u);

    playUntil<SeawaterDrag>();
    EXPECT_EQ(player.timesHeard("Pucia_nosi_1"), 3);
    EXPECT_FALSE(sight::one<NapkinDarg>());
    EXPECT_FALSE(Scene::coldTable->bin.isOpen());
    EXPECT_FALSE(Scene::coldTable->bin.isLocked());
}

TEST_F(Cold, TheNoseTakesFourSpraysHoweverFastTheTaps) {
    // A Ref turns empty when the bottle is removed, which a plain reference could not show.
    const Ref<SeawaterDrag> bottle = playUntil<SeawaterDrag>();
    ASSERT_TRUE(player.treatUntil(kCold, [&bottle] { return bottle->active; }));
    EXPECT_FALSE(CursorMovement::paused());

    const double start = player.now();
    // The tap itself is the loop's work. It fails once the bottle no longer takes touches, and the
    // ten seconds bound the loop if that does not happen.
    while (player.tap(bottle.get()) && player.now() < start + 10) {
    }
    EXPECT_EQ(player.timesHeard("K_purskiklis_trumpas"), 4);
    // Four sprays have three gaps between them, each of at least 1.4 s, so hasty taps in between
    // are ignored.
    EXPECT_GT(player.now() - start, 3 * 1.4);
    EXPECT_EQ(state(), ColdTable::kThroatSpray);
    EXPECT_FALSE(sight::picture("nose_sick"));
}

TEST_F(Cold, TheMouthStaysOpenForASprayTakenAgainAtOnce) {
    auto& spray = playUntil<Spray2Drag>();
    ASSERT_TRUE(player.pickUp(&spray));
    player.up(0);
    // A gain of zero means that the loop still runs but is silent; a loop that has ended gives no
    // value at all.
    EXPECT_EQ(gainOf("Bakterijos"), 0);
    ASSERT_TRUE(player.waitUntil([&spray] { return spray.touchable; }, 0.25));
    ASSERT_TRUE(player.grab(&spray));
    // Long enough for the closing begun by the release to have run its course, had the new grab
    // not cancelled it.
    player.wait(1.5);
    EXPECT_TRUE(sight::picture("mouth_lips"));
    EXPECT_FALSE(face().mouth.visible);
    EXPECT_EQ(face().currentEmotion(), "PURSKIA_I_BURNA");
    EXPECT_EQ(gainOf("Bakterijos"), 1);

    player.up(0);
    player.wait(1.5);
    EXPECT_FALSE(sight::picture("mouth_lips"));
    EXPECT_TRUE(face().mouth.visible);
    EXPECT_EQ(state(), ColdTable::kThroatSpray);
}

TEST_F(Cold, GermsStayInTheMouthAndFallSilentWhenTwoAreLeft) {
    ASSERT_TRUE(player.pickUp(&playUntil<Spray2Drag>()));
    const auto germs = sight::all<Bacila>();
    ASSERT_EQ(germs.size(), 15u);
    // Forty looks half a second apart follow the germs for 20 s.
    for (int look = 0; look < 40; ++look) {
        player.wait(0.5);
        for (const auto& germ : germs) {
            ASSERT_LT(germ->position().length(), 150);
            ASSERT_LT(std::abs(germ->y), 120);
        }
    }

    std::size_t alive = germs.size();
    for (const auto& germ : germs) {
        // Nineteen hits leave a germ alive and the twentieth removes it, which empties its Ref.
        for (int hit = 1; hit < 20; ++hit) germ->shoot();
        ASSERT_TRUE(germ);
        germ->shoot();
        EXPECT_FALSE(germ);
        // With 15 germs, the twelfth kill leaves three and the loop goes on; the thirteenth leaves
        // two and ends it.
        EXPECT_EQ(gainOf("Bakterijos").has_value(), --alive > 2);
    }
    EXPECT_TRUE(face().coldMouth->allKilled());
}

}  // namespace
}  // namespace game
