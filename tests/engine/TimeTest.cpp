/*
 * Checks everything that runs on the engine's time: easing curves, tweens, timelines, timers and
 * clocks. Tests set something going, then let turns of a sixtieth of a second pass on the headless
 * device and look at values or logged callbacks. Many of the durations are no whole number of
 * frames, so that rounding which adds up would show in the counts.
 */
#include "engine/EngineFixture.h"
#include "engine/time/Timeline.h"

namespace engine {
namespace {

using Tweens = EngineFixture;
using Clocks = EngineFixture;

TEST(Easing, FollowsTheStandardCurves) {
    const struct {
        Ease ease;
        double atAQuarter;
    } cases[] = {
        {Ease::Linear, 0.25},       {Ease::QuadIn, 0.0625},  {Ease::QuadOut, 0.4375},
        {Ease::QuadInOut, 0.125},   {Ease::CubicIn, 0.0156}, {Ease::CubicOut, 0.5781},
        {Ease::CubicInOut, 0.0625}, {Ease::BackIn, -0.0641}, {Ease::BackOut, 0.8174},
        {Ease::ElasticOut, 0.9116},
    };
    for (const auto& c : cases) EXPECT_NEAR(eased(c.ease, 0.25), c.atAQuarter, 1e-4);
}

TEST_F(Tweens, ReadTheirStartValuesWhenTheyStart) {
    Node& node = stage.add();
    bool ended = false;
    owner.tween(node, 1).x(200).ease(Ease::Linear).delay(0.5).then([&ended] { ended = true; });
    seconds(0.25);
    // Set during the delay, so the tween must start from 100 and not from 0: half a second into
    // its run it stands at 100 + 100 / 2 = 150.
    node.x = 100;
    seconds(0.75);
    EXPECT_NEAR(node.x, 150, 1e-6);
    EXPECT_FALSE(ended);
    seconds(0.5);
    EXPECT_EQ(node.x, 200);
    EXPECT_TRUE(ended);
}

TEST_F(Tweens, TakeOverOnlyThePropertiesTheyShare) {
    Node& node = addBox(stage);
    std::string ended;
    owner.tween(node, 1).position({100, 100}).then([&ended] { ended += "position "; });
    owner.tween(node, 1).width(500).then([&ended] { ended += "width "; });
    seconds(0.2);
    // This takes x from the first tween, which still brings y to 100 and ends as usual. The width
    // tween works through the scale and loses all it had, so its `then` is not called.
    owner.tween(node, 0.1).x(-5).scale(2);
    seconds(1);
    EXPECT_EQ(node.position(), (Vec2{-5, 100}));
    EXPECT_EQ(node.scaleX, 2);
    EXPECT_EQ(ended, "position ");
}

TEST_F(Tweens, PassThroughThePointsOfAPath) {
    Node& node = addBox(stage, {.x = 400});
    owner.tween(node, 1).through({{0, -200}, {0, 40}}).ease(Ease::Linear);
    seconds(0.5);
    // The first of two points is reached at half time, although the way to it is longer than the
    // way on: about 447 units against 240.
    EXPECT_THAT(node.position(), Near(Vec2{0, -200}));
    seconds(0.5);
    EXPECT_EQ(node.position(), (Vec2{0, 40}));
}

TEST_F(Tweens, InATimelineStopResumeAndRestartWithTheirLeadingWait) {
    Node& node = stage.add();
    Timeline timeline(owner);
    timeline.add(node, 1).x(60).ease(Ease::Linear).delay(1);
    timeline.add(node, 1).x(0).ease(Ease::Linear);
    timeline.play();
    seconds(1.5);
    timeline.stop();
    seconds(5);
    EXPECT_NEAR(node.x, 30, 1e-6);
    timeline.resume();
    // Time goes on from 1.5 s to 2.25 s: the first tween ends at 60, and the second has done a
    // quarter of its way down to 0.
    seconds(0.75);
    EXPECT_NEAR(node.x, 45, 1e-6);
    // Playing again starts from the beginning but leaves the node where it is, so x rests at 45
    // for the second of leading wait.
    timeline.play();
    seconds(1);
    EXPECT_NEAR(node.x, 45, 1e-6);
    seconds(2);
    EXPECT_FALSE(timeline.playing());
}

TEST_F(Tweens, InALoopKeepTheirPeriodWhateverTheFrames) {
    int rounds = 0;
    Timeline timeline(owner);
    timeline.wait(0.11);
    timeline.wait(0.11).then([&rounds] { ++rounds; });
    timeline.loop();
    // A round is 0.22 s or 13.2 frames, and 1326 frames hold 100 of them. With each wait rounded
    // up to 7 frames there would be only 94.
    seconds(22.1);
    EXPECT_EQ(rounds, 100);
}

TEST_F(Clocks, OnlyTheFrameClocksStopWithTheEngine) {
    int frames = 0, ticks = 0;
    bool tweened = false;
    run.frameClock.listen(owner, [&frames](double) { ++frames; });
    run.skeletonClock.listen(owner, [&frames](double) { ++frames; });
    run.timers().every(owner, 0.03, [&ticks] { ++ticks; });
    // With no property to change, the tween merely waits out its time.
    owner.tween(owner, 2.9).then([&tweened] { tweened = true; });
    run.stop();
    seconds(3.02);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(ticks, 100);
    EXPECT_TRUE(tweened);
}

TEST_F(Clocks, TimersFireInOrderAndNeverWithinTheTurnThatSetsThem) {
    std::string fired;
    run.timers().after(owner, 0.012, [&] {
        fired += 'b';
        run.timers().after(owner, 0, [&fired] { fired += 'c'; });
    });
    // Set later but due earlier, and both are due within a single frame of 16.7 ms, so the order
    // has to come from the due times.
    run.timers().after(owner, 0.011, [&fired] { fired += 'a'; });
    frames(2);
    EXPECT_EQ(fired, "ab");
    frames(1);
    EXPECT_EQ(fired, "abc");
}

TEST_F(Clocks, CatchUpAfterAStallIsBounded) {
    int frames = 0;
    run.frameClock.listen(owner, [&frames](double) { ++frames; });
    run.shell().sleepUntil(0.05);
    run.turn();
    EXPECT_EQ(frames, 4) << "a short stall is made up for";
    // Made up in full, a stall of almost a minute would give some 3600 frames; the limit below
    // leaves room for fewer than 10 beyond the 60 of the next second.
    run.shell().sleepUntil(60);
    seconds(1);
    EXPECT_LT(frames, 4 + 60 + 10);
}

}  // namespace
}  // namespace engine
