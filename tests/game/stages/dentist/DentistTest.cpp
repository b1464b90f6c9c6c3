/*
 * Plays the dentist treatment by touch: the swollen cheek, microbes, cleaning tools, syringe, bad
 * tooth and napkin. Most tests let the player treat the child until a certain tool or the open
 * mouth exists, then work it with the finger and compare table state, expression and sounding
 * loops. Tools are held through Refs, which turn empty when the game removes them, and this is how
 * a test sees a tool retired. Points given in a node's own space are converted to the design area
 * before the finger goes there. The mouth helper needs the mouth to be open already.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/patient/Child.h"
#include "game/patient/CursorMovement.h"
#include "game/patient/ailments/Explosion.h"
#include "game/stages/dentist/CleanerDrag.h"
#include "game/stages/dentist/CleanerDrag2.h"
#include "game/stages/dentist/CleanerDrag3.h"
#include "game/stages/dentist/DentistFace.h"
#include "game/stages/dentist/DentistNapkinDarg.h"
#include "game/stages/dentist/DentistTable.h"
#include "game/stages/dentist/SyringeDrag.h"
#include "play/Treatments.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Dentist : public testing::Test {
protected:
    // Runs after each test of the fixture, so a missing picture or sound fails whichever test came
    // upon it.
    void TearDown() override { EXPECT_THAT(player.lines("missing"), IsEmpty()); }

    static DentistTable& table() { return *Scene::dentistTable; }
    static DentistFace& face() { return Scene::child->face<DentistFace>(); }
    static BigMouth& mouth() { return *face().newMouth; }
    /// A point of a node's own space, in the design area.
    static Vec2 at(const Node& node, Vec2 point = {}) {
        return Player::fromStage(node.toStage(point));
    }

    /// Plays from the title until there is such a thing, and the bag has gone.
    template <class T>
    Ref<T> treatUntilThereIs(std::string_view character = "girl") {
        // An expectation and not an assertion, since a fatal assertion returns without a value and
        // cannot stand in a function that has a result.
        EXPECT_TRUE(player.enter(character, kDentist));
        EXPECT_TRUE(player.treatUntil(kDentist, [] { return static_cast<bool>(sight::one<T>()); }));
        player.wait(2.5);
        return sight::one<T>();
    }

    /// Rubs with a tool that is in hand until it has nothing left to do.
    void finishWith(const DragItem& tool) {
        // A tool may need several passes over the teeth. Ten rounds bound the work, and the check
        // after them fails if the tool is still unfinished.
        for (int round = 0; round < 10 && !tool.finished; ++round) {
            for (ITooth* tooth : mouth().yelowToths)
                player.rub(tool, sight::centerOf(dynamic_cast<Node&>(*tooth)), 40);
        }
        ASSERT_TRUE(tool.finished);
    }

    void seat(SyringeDrag& syringe) {
        ASSERT_TRUE(player.pickUp(&syringe));
        // Brings the working point of the syringe, not the finger, to the place where it is
        // accepted; the release is what seats it.
        player.aim(syringe, at(mouth().syringe_hit));
        player.up(0);
        player.wait(1);
    }

    /// A finger snatches the finished tool, which lies unseen, and scrubs on until it is retired.
    void expectCleanRetirement(const Ref<DragItem>& tool, int nextState) {
        // The tool comes in as a Ref made for this call, so it can be checked after the game has
        // destroyed the object behind it.
        ASSERT_TRUE(player.pickUp(tool.get()));
        finishWith(*tool);
        player.up(0);
        EXPECT_EQ(table().state(), nextState);

        // Taken and let go once more, it must not ask for an earlier state.
        ASSERT_TRUE(player.tap(tool.get()));
        ASSERT_TRUE(player.pickUp(tool.get()));
        EXPECT_TRUE(CursorMovement::paused());
        // The tool can vanish during any rub, so it is checked before each single frame and not
        // just once for the whole stroke.
        for (int i = 0; i < 120 && tool; ++i)
            player.rub(*tool, sight::centerOf(*mouth().teeth[8]), 1);
        ASSERT_FALSE(tool);

        // The finger is still down though it holds nothing now. Moving it must not bring back the
        // paused gaze, the particles or a motor loop.
        player.glide(0, {200, 200}, 0.2);
        EXPECT_FALSE(CursorMovement::paused());
        EXPECT_FALSE(mouth().toothParticle->started());
        EXPECT_THAT(loops(), ElementsAre("P_fonas"));
        player.up(0);
        EXPECT_EQ(table().state(), nextState);
        // The treatment must still be playable to its end after the tool was lost in mid-stroke.
        EXPECT_TRUE(player.heal(kDentist));
    }

    std::vector<std::string> loops() { return player.device().soundingLoops(); }

    Player player;
};

TEST_F(Dentist, TheCheekThrobsUntilItsOneTapOpensTheMouth) {
    ASSERT_TRUE(player.enter("boy", kDentist));
    const int throbs = player.timesHeard("D_zandukas");
    player.wait(3.65);
    // Six throbs in 3.65 s, or one about every 0.6 s.
    EXPECT_EQ(player.timesHeard("D_zandukas"), throbs + 6);

    ASSERT_TRUE(player.tap("big_cheek"));
    const int lastThrob = player.timesHeard("D_zandukas");
    // The second tap still finds the cheek, but must neither sound again nor open the mouth twice.
    ASSERT_TRUE(player.tap("big_cheek"));
    player.wait(4);
    EXPECT_EQ(player.timesHeard("D_zandukas"), lastThrob);
    EXPECT_EQ(player.timesHeard("D_zandukas_paspaudimas"), 1);
    EXPECT_EQ(player.timesHeard("aaa"), 1);
    // Counts the teeth whose carFree is false, using the member function as the projection.
    EXPECT_EQ(std::ranges::count(mouth().teeth, false, &Tooth::carFree), 9);
    EXPECT_FALSE(sight::touchPoint(mouth().bigT));
}

TEST_F(Dentist, AMicrobeSwingsBackFromAWeakPullAndBurstsOnceUnderAHeldFinger) {
    treatUntilThereIs<BigMouth>();
    Microbe& microbe = *mouth().microbs[4];
    const double seat = microbe.rotation;

    // The finger goes from straight right of the microbe to 45 degrees below, so the microbe turns
    // by a quarter of pi. The end lies about 71 units from its centre, which is too near to tear
    // it off; 115 units, in the next pull, is enough.
    player.down(0, at(microbe, {30, 0}));
    player.glide(0, at(microbe, {50, 50}), 0.2);
    EXPECT_NEAR(microbe.rotation, seat + kPi / 4, 0.1);
    player.up(0);
    player.wait(0.7);
    EXPECT_FALSE(microbe.removed());
    EXPECT_DOUBLE_EQ(microbe.rotation, seat);

    player.down(0, at(microbe, {30, 0}));
    player.move(0, at(microbe, {115, 0}));
    EXPECT_TRUE(microbe.removed());
    // The burst comes between 0.2 and 0.35 s after the microbe is torn off, and the finger stays
    // down throughout to show that it is not set off again.
    player.wait(0.2);
    EXPECT_FALSE(sight::one<Explosion>());
    player.wait(0.15);
    EXPECT_TRUE(sight::one<Explosion>());
    player.glide(0, {100, 100}, 0.5);
    player.up(0);
    player.wait(2);
    EXPECT_EQ(player.timesHeard("D_bakterijos_sprogsta_05"), 1);
    EXPECT_EQ(player.timesHeard("Doctor_in"), 0);
}

TEST_F(Dentist, PlaqueFadesOnlyUnderTheTipAndTheMotorFollows) {
    const auto cleaner = treatUntilThereIs<CleanerDrag>();
    const Tooth& tooth = *mouth().teeth[9];
    ASSERT_TRUE(player.pickUp(cleaner.get()));
    EXPECT_THAT(loops(), UnorderedElementsAre("P_fonas", "D_graztukas02_sukasi"));

    // Fifteen frames wear off some of the plaque but not all. The next three seconds are spent in
    // hand away from the tooth, so they must not count toward the cleaning; 45 more frames finish
    // it.
    player.rub(*cleaner, sight::centerOf(tooth), 15);
    EXPECT_THAT(loops(), UnorderedElementsAre("P_fonas", "D_graztukas02_grezia"));
    player.rub(*cleaner, at(mouth()), 1);
    player.wait(3);
    EXPECT_FALSE(tooth.isClean());

    player.rub(*cleaner, sight::centerOf(tooth), 45);
    EXPECT_TRUE(tooth.isClean());
    // The tip is still on the tooth, but with no plaque left the motor returns to its idle loop.
    EXPECT_THAT(loops(), UnorderedElementsAre("P_fonas", "D_graztukas02_sukasi"));

    player.up(0);
    player.wait(0.7);
    EXPECT_THAT(loops(), ElementsAre("P_fonas"));
    EXPECT_EQ(cleaner->position(), cleaner->defaultPosition);
    EXPECT_EQ(table().state(), DentistTable::kCleaning);
}

TEST_F(Dentist, ATapOnTheCleanerDoesNotSkipTheCleaningAndLeavesItWholeOnTheTable) {
    const auto cleaner = treatUntilThereIs<CleanerDrag>();
    const auto head = sight::one<CreanerHead>();
    const Vec2 lying = sight::centerOf(*head);
    // The head is drawn at the table's scale, so half its height is scaled before its lower edge
    // is compared with the bottom of the window.
    EXPECT_LT(lying.y + head->height() / 2 * Table::items_scale, Game::screenSize().bottom());

    ASSERT_TRUE(player.tap(cleaner.get()));
    player.wait(1);
    EXPECT_EQ(table().state(), DentistTable::kCleaning);
    EXPECT_NEAR(sight::centerOf(*head).y, lying.y, 0.01);
}

TEST_F(Dentist, TheBrushScrubsCleanTeethTooAndIsKeptFromTheRaisedEyes) {
    const auto brush = treatUntilThereIs<CleanerDrag2>("afro");
    const Tooth& tooth = *mouth().teeth[9];
    ASSERT_TRUE(player.pickUp(brush.get()));
    player.rub(*brush, sight::centerOf(tooth), 30);
    EXPECT_TRUE(tooth.isClean());
    // Lets the scrubbing sound of the cleaning stroke pass, so that the next touch can be counted
    // by itself.
    player.wait(2);
    const int scrubs = player.timesHeard("Dantu_sepetukas");
    player.rub(*brush, sight::centerOf(tooth), 3);
    EXPECT_EQ(player.timesHeard("Dantu_sepetukas"), scrubs + 1);
    EXPECT_TRUE(mouth().toothParticle->started());

    // Two points in the face's own space: the first is tolerated, and the second, 55 units higher,
    // brings the refusing look.
    player.rub(*brush, at(face(), {-50, -10}), 3);
    EXPECT_EQ(face().currentEmotion(), "DEmotionNeutral");
    player.rub(*brush, at(face(), {-42, -65}), 3);
    EXPECT_EQ(face().currentEmotion(), "eNoUzsimerkusi");
}

TEST_F(Dentist, TheDrillStopsAtReleaseAndIsRefusedOnTheBadTooth) {
    const auto drill = treatUntilThereIs<CleanerDrag3>("boy");
    const Tooth& tooth = *mouth().teeth[9];
    ASSERT_TRUE(player.pickUp(drill.get()));
    // Unlike the plaque cleaner, the drill has no idle loop; it sounds only once it touches a
    // tooth that needs it.
    EXPECT_THAT(loops(), ElementsAre("P_fonas"));
    player.rub(*drill, sight::centerOf(tooth), 20);
    EXPECT_THAT(loops(), UnorderedElementsAre("P_fonas", "D_graztukas01_balina"));
    player.up(0);
    // Three seconds after the release the tooth is still not done, so drilling does not run on
    // without the finger.
    player.wait(3);
    EXPECT_FALSE(tooth.carFree());
    EXPECT_EQ(table().state(), DentistTable::kDrilling);
    EXPECT_THAT(loops(), ElementsAre("P_fonas"));

    ASSERT_TRUE(player.pickUp(drill.get()));
    player.rub(*drill, at(mouth().badTooth), 2);
    EXPECT_EQ(face().currentEmotion(), "eNoUzsimerkusi");
}

TEST_F(Dentist, APlaqueCleanerRetiredInHandLeavesNothingBehind) {
    // The plaque cleaner and the toothbrush both lead on to drilling, while the drill leads on to
    // pulling.
    expectCleanRetirement(*treatUntilThereIs<CleanerDrag>(), DentistTable::kDrilling);
}

TEST_F(Dentist, AToothbrushRetiredInHandLeavesNothingBehind) {
    expectCleanRetirement(*treatUntilThereIs<CleanerDrag2>("boy"), DentistTable::kDrilling);
}

TEST_F(Dentist, ADrillRetiredInHandLeavesNothingBehind) {
    expectCleanRetirement(*treatUntilThereIs<CleanerDrag3>(), DentistTable::kPulling);
}

TEST_F(Dentist, TheSyringeSeatsOnlyAtTheBadToothAndItsPlungerOnlyGoesIn) {
    const auto syringe = treatUntilThereIs<SyringeDrag>();
    ASSERT_TRUE(player.pickUp(syringe.get()));
    EXPECT_TRUE(mouth().siluet->visible);
    // A place inside the mouth but away from the bad tooth: the syringe must go back to the table
    // and its outline must hide again.
    player.aim(*syringe, at(mouth(), {-10, 49}));
    player.up(0);
    player.wait(0.6);
    EXPECT_FALSE(mouth().siluet->visible);
    EXPECT_EQ(syringe->position(), syringe->defaultPosition);

    seat(*syringe);
    EXPECT_FALSE(mouth().siluet);
    EXPECT_FALSE(CursorMovement::paused());

    const auto plunger = sight::picture("syringe/syringe_move");
    // The finger's target is worked out from where the plunger is now, so each push is relative:
    // positive goes in, negative would draw it out.
    const auto push = [&](double by) { player.move(0, at(*plunger, {150 - by, 70})); };
    player.down(0, at(*plunger, {150, 70}));
    push(50);
    EXPECT_NEAR(plunger->x, 124, 3);
    const double pushedTo = plunger->x;
    push(-40);
    EXPECT_EQ(plunger->x, pushedTo);
    // Carries the plunger to its stop at 69. The push after that moves nothing and must not play
    // the closing sound a second time.
    push(80);
    push(10);
    EXPECT_EQ(plunger->x, 69);
    EXPECT_EQ(player.timesHeard("Svirkstas_baige_leisti"), 1);

    // At 1.8 s the syringe is gone but the tooth cannot be touched yet; 0.3 s later it can.
    player.wait(1.8);
    EXPECT_FALSE(syringe);
    EXPECT_FALSE(sight::touchPoint(mouth().bigT));
    player.wait(0.3);
    EXPECT_TRUE(sight::touchPoint(mouth().bigT));
}

TEST_F(Dentist, ThePulledToothClicksNoMoreStaysInViewAndEndsTheStageWhenLetGo) {
    ASSERT_TRUE(player.enter("afro", kDentist));
    ASSERT_TRUE(
        player.treatUntil(kDentist, [this] { return player.timesHeard("D_dantukas_kliba") > 0; }));
    player.wait(1);  // between two shakes

    ASSERT_TRUE(player.grab(&mouth().bigT));
    player.glide(0, player.fingerAt(0) + Vec2{30, -30}, 0.1);
    ASSERT_TRUE(mouth().bigT.removed());
    player.glide(0, {80, 400}, 0.5);
    player.wait(3);
    // Still the one click from before the pull, although the tooth has been in hand for over three
    // seconds.
    EXPECT_EQ(player.timesHeard("D_dantukas_kliba"), 1);
    EXPECT_TRUE(table().bin.isOpen());
    const auto tooth = sight::picture("badt");
    EXPECT_FALSE(mouth().mouth.contains(*tooth)) << "the lips would hide it";
    EXPECT_LT(distance(sight::centerOf(*tooth), player.fingerAt(0)), 25);

    player.up(0);
    // The applause falls between 0.9 and 1.4 s after the release, and by then the bin has closed
    // and the ordinary mouth is back.
    player.wait(0.9);
    EXPECT_EQ(player.timesHeard("P_plojimai"), 0);
    player.wait(0.5);
    EXPECT_EQ(player.timesHeard("P_plojimai"), 1);
    EXPECT_FALSE(table().bin.isOpen());
    EXPECT_TRUE(face().mouth.visible);
    EXPECT_EQ(face().mouthPosY, 0);
}

TEST_F(Dentist, TheNapkinShowsOnlyInHandAndLeavesTheChildAlone) {
    ASSERT_TRUE(player.enter("girl", kDentist));
    // The test puts the napkin on the table itself and sets it up as the table does with a tool,
    // so that the drag has a place to return to.
    auto& napkin = table().add<DentistNapkinDarg>();
    napkin.setScale(Table::items_scale);
    table().setupDragItem(napkin, {0, -20});
    const auto isSeen = [] { return !sight::pictures("dentistnapkin/").empty(); };

    // The second round shows that the napkin hides again on the table and can be picked up once
    // more.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(isSeen());
        ASSERT_TRUE(player.pickUp(&napkin));
        player.glide(0, {192, 290}, 0.3);
        player.show("napkin");
        EXPECT_TRUE(isSeen());
        // The tip sits about 15 units above the finger, where the hand does not cover it.
        EXPECT_LT(distance(Player::fromStage(napkin.tip()), {194, 275}), 1);

        // An expression set while the napkin is in hand must outlast the release.
        face().newEmotion("hmm");
        player.up(0);
        EXPECT_EQ(face().currentEmotion(), "hmm");
        player.wait(0.3);
        EXPECT_EQ(napkin.position(), napkin.defaultPosition);
    }
}

}  // namespace
}  // namespace game
