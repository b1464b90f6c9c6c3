/*
 * Checks how finger events from the device become touches on nodes. Events are queued, and the
 * next turn delivers them together; listeners write what they hear to a log that each test
 * compares as text. Covered are the choice of target, bubbling to parents, touches that are cut
 * short, and the presses and taps that onPointer makes of them.
 */
#include "engine/EngineFixture.h"
#include "engine/input/Pointer.h"

namespace engine {
namespace {

class Touches : public EngineFixture {
protected:
    /// Logs events as the node's letter and a letter for the phase of each finger on it.
    void watch(Node& node, char name) {
        node.touched.listen(owner, [this, name](const TouchEvent& event) {
            log += name;
            // The phase serves as an index, so the letters must stand in the order of the enum:
            // began, moved, stationary, ended.
            for (const Touch& touch : event.touches) log += "bmse"[static_cast<int>(touch.phase)];
            log += ' ';
        });
    }

    std::string frame() {
        frames(1);
        // Hands over the log and empties it, so that each frame is compared on its own.
        return std::exchange(log, {});
    }

    std::string log;
};

TEST_F(Touches, KeepTheirTargetBubbleAndAreListedInTheOrderTheyBegan) {
    Node& parent = stage.add();
    Node& left = addBox(parent);
    watch(parent, 'P');
    watch(left, 'L');
    watch(addBox(parent, {.x = 200}), 'R');

    finger(Kind::FingerDown, 7, {10, 10});
    finger(Kind::FingerDown, 3, {210, 10});
    // "Psb" is the parent's event for finger 3: finger 7, which began first, is listed first and
    // as stationary. The order is that of landing, not of the ids.
    EXPECT_EQ(frame(), "Lb Pb Rb Psb ");

    left.touchable = false;
    finger(Kind::FingerMove, 7, {210, 10});
    finger(Kind::FingerUp, 7);
    finger(Kind::FingerUp, 3);
    // Finger 7 is now over the right box and its own box is untouchable, yet its events still go
    // to the left one. Once it has ended it is gone from the parent's list, hence the lone "Pe" at
    // the end.
    EXPECT_EQ(frame(), "Lm Pms Le Pes Re Pe ");
}

TEST_F(Touches, PassToTheParentWhenTheirTargetGoes) {
    Node& tool = stage.add();
    Node& picture = addBox(tool);
    watch(tool, 'T');
    finger(Kind::FingerDown, 0, {10, 10});
    frame();
    picture.dispose();
    finger(Kind::FingerUp, 0);
    EXPECT_EQ(frame(), "Te ");
}

TEST_F(Touches, ReportOneMoveAFrameHoweverFastTheMouse) {
    std::vector<double> moves;
    addBox(stage).onTouch(owner, [&moves](const Touch& touch) {
        if (touch.phase == Phase::Moved) moves.push_back(touch.position.x);
    });
    finger(Kind::FingerDown, 0, {1, 1});
    for (const double x : {2, 3, 4}) finger(Kind::FingerMove, 0, {x, 1});
    frames(1);
    // A move to the place where the finger already is, which must not be reported.
    finger(Kind::FingerMove, 0, {4, 1});
    frames(1);
    EXPECT_THAT(moves, testing::ElementsAre(4));
}

TEST_F(Touches, ThatTheSystemTakesAwayEndLikeALiftedFinger) {
    watch(addBox(stage), 'B');
    // Stopping the engine has to come last, since it takes no touches afterwards.
    const std::function<void()> interruptions[] = {
        [this] { device.push({Kind::FingersLost}); },
        [this] { device.push({Kind::Deactivate}); },
        [this] { run.stop(); },
    };
    for (const auto& interrupt : interruptions) {
        finger(Kind::FingerDown, 0, {10, 10});
        frame();
        interrupt();
        // The real lift comes after the touch was ended for it, and must not end it a second time.
        finger(Kind::FingerUp, 0);
        EXPECT_EQ(frame(), "Be ");
    }
    finger(Kind::FingerDown, 0, {10, 10});
    EXPECT_EQ(frame(), "") << "a stopped engine takes no touches";
}

TEST_F(Touches, OnAnOverlayAreTapsOnlyIfTheyLiftWhereTheyLanded) {
    watch(addBox(stage), 'S');
    onPointer(addBox(run.overlay()), owner,
              {.press = [this] { log += "press "; }, .tap = [this] { log += "tap "; }});

    finger(Kind::FingerDown, 0, {10, 10});
    // A second finger on the same node while the first is held adds neither a press nor a tap. The
    // box on the stage below hears nothing, as the overlay is in front.
    finger(Kind::FingerDown, 1, {20, 10});
    finger(Kind::FingerUp, 1);
    finger(Kind::FingerUp, 0);
    EXPECT_EQ(frame(), "press tap ");

    finger(Kind::FingerDown, 0, {10, 10});
    finger(Kind::FingerMove, 0, {300, 10});
    finger(Kind::FingerUp, 0);
    EXPECT_EQ(frame(), "press ");
}

}  // namespace
}  // namespace engine
