/*
 * Plays the game through a simulated finger and checks how the child's face reacts: expressions
 * and their timed return, the gaze, the head shake, blinks, sneezes and greetings. The fixture
 * enters a treatment as the girl and reaches the face through the global scene, so its helpers
 * work only after a successful enter. Tests that vary the character or the screen build a player
 * of their own. Results are read at chosen moments, so the waits on either side of a change are
 * part of each check.
 */
#include <gmock/gmock.h>

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/patient/Child.h"
#include "game/patient/CursorMovement.h"
#include "play/Treatments.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FaceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(player.enter("girl", kSplinters));
        Scene::child->stopHeadMove();
    }

    static Face& face() { return Scene::child->face(); }
    static std::string mouthPicture() {
        // Takes the last child of the mouth as its picture; the reference cast throws if that
        // child is not an image, so a wrong node cannot pass as a name.
        return dynamic_cast<Image&>(*face().mouth.children().back()).texture()->name;
    }

    Player player;
};

TEST(Face, EveryExpressionHasItsPicturesAndSounds) {
    for (const std::string_view character : kCharacters) {
        Player player;
        ASSERT_TRUE(player.enter(character, kSplinters));
        Scene::child->stopHeadMove();
        for (const Emotions::Expression& expression : Emotions::all()) {
            Scene::child->face().newEmotion(expression.name);
            player.wait(0.35);
            player.shot("face-" + std::string(character) + "-" + std::string(expression.name));
            player.wait(3.5);
        }
        EXPECT_THAT(player.lines("missing"), IsEmpty()) << character;
    }
}

TEST_F(FaceTest, ARepeatOnlyRenewsTheReturnAndAChangeReplacesIt) {
    // Each repeat comes 0.3 s after the last with a return due in 0.5 s. The first return would
    // have struck at 0.5 s, but the fifth call, at 1.2 s, has moved it to 1.7 s, so the look still
    // holds when the loop ends at 1.5 s.
    for (int i = 0; i < 5; ++i) {
        face().newEmotion("eSypsosi2", 0.5);
        player.wait(0.3);
    }
    EXPECT_EQ(face().currentEmotion(), "eSypsosi2");
    EXPECT_EQ(face().eyeCover.frame(), Emotions::kHappy);
    EXPECT_EQ(player.timesHeard("P_reakcijos_kikenimas"), 1);

    // The old return was due 0.2 s from here. The new look surviving 0.9 s shows that it was
    // dropped, and 1.3 s is past the new one.
    face().newEmotion("eNoUzsimerkusi", 1);
    player.wait(0.9);
    EXPECT_EQ(face().currentEmotion(), "eNoUzsimerkusi");
    player.wait(0.4);
    EXPECT_EQ(face().currentEmotion(), Emotions::NEAUTRAL);
    EXPECT_EQ(face().eyeCover.frame(), Emotions::kAtRest);
}

TEST_F(FaceTest, TheThankYouShutsOthersOutButKeepsANewRestingLook) {
    face().newEmotion(Emotions::kThankYou, 2.3);
    player.wait(2.1);
    // Refused, being an ordinary expression, while the resting look set next is stored and appears
    // once the 2.3 s are over.
    face().newEmotion("eGeria");
    face().setNeutralPosition("liudna");
    EXPECT_EQ(face().currentEmotion(), Emotions::kThankYou);
    player.wait(0.3);
    EXPECT_EQ(face().currentEmotion(), "liudna");
}

TEST_F(FaceTest, EarDropsGoThroughFourMouthsInTurn) {
    std::vector<std::string> pictures;
    for (int drop = 0; drop < 5; ++drop) {
        face().newEmotion(Emotions::N_Lasina_i_ausi);
        // The second call repeats a look already on, so it must not advance the turn; otherwise
        // the first drop would show the second picture. The fifth drop wraps round to the first.
        face().newEmotion(Emotions::N_Lasina_i_ausi);
        pictures.push_back(mouthPicture());
        face().returnToNeutral();
    }
    EXPECT_THAT(pictures, ElementsAre("nustebusi", "sypsosi_po_veiksmo", "sypsena_nustebusi", "eue",
                                      "nustebusi"));
}

TEST_F(FaceTest, TheEyesFollowTheFingerButHardlyLookUp) {
    player.down(0, {192, 490});
    player.wait(1);
    EXPECT_NEAR(face().eyeball_left.iris().length(), 12, 1e-6);
    EXPECT_GT(face().eyeball_left.iris().y, 11);
    player.move(0, {40, 20});
    player.wait(1);
    // Upward the iris stops at 3, against more than 11 downward, while its sideways travel stays
    // free.
    EXPECT_EQ(face().eyeball_left.iris().y, -3);
    EXPECT_LT(face().eyeball_left.iris().x, -5);
    EXPECT_EQ(face().eyeball_right.iris(), face().eyeball_left.iris());
}

TEST(Face, AFingerBeyondTheWindowTurnsTheFaceNoFurtherThanOneAtItsEdge) {
    for (const platform::Screen screen : {platform::Screen{640, 960}, {720, 1600}}) {
        for (const std::string_view character : kCharacters) {
            Player player({.screen = screen});
            ASSERT_TRUE(player.enter(character, kSplinters));
            Scene::child->stopHeadMove();
            const auto features = [] {
                std::vector<Vec2> places;
                for (const auto& part : Scene::child->face().children())
                    places.push_back(part->position());
                return places;
            };

            const Rect window = Game::screenSize();
            player.down(0, window.center());
            int turns = 0;
            for (const Vec2 way : {Vec2{-1, -1}, {0, -1}, {1, -0.2}, {1, 1}, {0, 1}, {-1, 0.5}}) {
                SCOPED_TRACE(testing::Message() << character << " " << screen.height << " toward "
                                                << way.x << ", " << way.y);
                const Vec2 beyond = window.center() + way * 4000;
                player.move(0, beyond);
                player.wait(1);
                player.shot("face-turned-" + std::string(character) + "-" +
                            std::to_string(screen.height) + "-" + std::to_string(++turns));
                const auto turned = features();
                // Each axis is clamped by itself, which gives the nearest point of the window to
                // the far finger.
                player.move(0, {std::clamp(beyond.x, window.x, window.right()),
                                std::clamp(beyond.y, window.y, window.bottom())});
                player.wait(1);
                const auto atTheEdge = features();
                ASSERT_EQ(turned.size(), atTheEdge.size());
                for (std::size_t i = 0; i < turned.size(); ++i)
                    EXPECT_LT(distance(turned[i], atTheEdge[i]), 0.01) << "feature " << i;
            }
        }
    }
}

TEST_F(FaceTest, AHeadShakeRunsToItsEndAndThenLooksAhead) {
    player.down(0, {60, 200});
    player.wait(1);
    double farthest = 0;
    // The shake is asked for again at every step. Were each request to start it afresh, the target
    // would not get as far as 500.
    for (int frame = 0; frame < 45; ++frame) {
        CursorMovement::sayNo();
        player.wait(0.01);
        farthest = std::max(farthest, CursorMovement::destPoint().x);
    }
    EXPECT_NEAR(farthest, 500, 1);
    player.wait(1);
    // The finger is still down at x 60, yet the gaze settles at 192.
    EXPECT_NEAR(CursorMovement::destPoint().x, 192, 1);
}

TEST_F(FaceTest, BlinksAndSneezesWaitWhileAToolIsInHand) {
    const auto blinking = [] { return face().eyeCover.frame() != Emotions::kAtRest; };
    int sneezes = 0;
    CursorMovement::onSneeze(face(), [&sneezes] { ++sneezes; });

    CursorMovement::pause();
    EXPECT_FALSE(player.waitUntil(blinking, 5));
    CursorMovement::resume();
    const double resumed = player.now();
    EXPECT_TRUE(player.waitUntil(blinking, 2.8));
    EXPECT_TRUE(player.waitUntil([&sneezes] { return sneezes > 0; }));
    // The five paused seconds exceed the three that a sneeze takes to come, so the wait must start
    // over at the resume.
    EXPECT_NEAR(player.now() - resumed, 3, 0.05);
}

TEST(Child, GreetsAgainAndAgainUntilTheTreatmentBegins) {
    Player player;
    ASSERT_TRUE(player.enter("boy", kSplinters));
    const auto greetings = [&player] {
        return player.timesHeard("Hey_boy") + player.timesHeard("mmm");
    };
    // Two greetings fit into 16 s, so 20 s of silence after the leaf is touched shows that they
    // have stopped.
    player.wait(16);
    const int before = greetings();
    EXPECT_EQ(before, 2);
    ASSERT_TRUE(player.tap("lapai/leaf3"));
    player.wait(20);
    EXPECT_EQ(greetings(), before);
}

}  // namespace
}  // namespace game
