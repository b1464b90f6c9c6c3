/*
 * Checks the node tree in two groups that share one fixture. The first covers geometry: converting
 * points between nodes, moving a node to another parent, setting sizes and finding the node under
 * a point. The second covers ownership: what ends when an object is disposed, even from inside its
 * own callback, and how a signal copes with changes during a dispatch. The last test needs no
 * fixture, since it starts two runtimes itself.
 */
#include "engine/EngineFixture.h"
#include "engine/time/Timeline.h"

namespace engine {
namespace {

using DisplayTree = EngineFixture;
using Lifetime = EngineFixture;

TEST_F(DisplayTree, ConvertsBetweenAnyTwoSpaces) {
    Node& turned =
        addBox(stage, {.x = 200, .y = 100, .rotation = kPi / 2, .scale = 2, .pivot = Vec2{10, 0}});
    Node& mirrored = addBox(stage.add(), {.x = 50, .scaleX = -0.5});
    // Less the pivot (20,5) is (10,5), doubled (20,10), turned a quarter (-10,20), and with the
    // position added (190,120). In the mirrored box x becomes (190 - 50) / -0.5 = -280.
    EXPECT_THAT(turned.toStage({20, 5}), Near(Vec2{190, 120}));
    EXPECT_THAT(turned.convert({20, 5}, mirrored), Near(Vec2{-280, 120}));
    // The box of 100 by 50 is doubled to 200 by 100, and the quarter turn swaps the sides.
    EXPECT_NEAR(turned.width(), 100, 1e-9);
    EXPECT_NEAR(turned.height(), 200, 1e-9);
}

TEST_F(DisplayTree, SettingATransformKeepsEveryCornerInPlace) {
    const Pose poses[] = {
        {.x = 5, .rotation = 2.5, .scale = 0.7, .pivot = Vec2{30, 20}},
        {.y = 9, .rotation = -0.4, .scaleX = -1, .scaleY = 3},
        {.scaleY = -2, .skewX = 0.3},
    };
    for (const Pose& from : poses) {
        for (const Pose& to : poses) {
            Node& box = addBox(addBox(stage, from), poses[0]);
            Node& parent = addBox(stage, to);
            // Three corners that are not in line fix an affine transform, so the fourth needs no
            // check.
            const Vec2 corners[] = {box.toStage(), box.toStage({100, 0}), box.toStage({0, 50})};
            // The transform to the new parent has to be taken while the box still hangs in its old
            // place; after the move the old ancestors no longer count in it.
            box.setTransform(box.transformTo(parent));
            box.moveTo(parent);
            EXPECT_THAT(box.toStage(), Near(corners[0]));
            EXPECT_THAT(box.toStage({100, 0}), Near(corners[1]));
            EXPECT_THAT(box.toStage({0, 50}), Near(corners[2]));
        }
    }
}

TEST_F(DisplayTree, SizeSettersScaleAndSurviveZero) {
    Node& box = addBox(stage, {.scaleX = -3});
    // A width of 0 wipes out the size but must not lose the mirroring: 20 of 100 then gives -0.2,
    // not 0.2.
    box.setWidth(0);
    box.setWidth(20);
    box.setHeight(100);
    EXPECT_DOUBLE_EQ(box.scaleX, -0.2);
    EXPECT_DOUBLE_EQ(box.scaleY, 2);
}

TEST_F(DisplayTree, HitsTheFrontmostNodeEvenIfTransparent) {
    addBox(stage);
    // The nodes added after this one lie in front of it, yet each is passed over: one is
    // invisible, one sits in an untouchable parent and one has no size. Zero alpha alone does not
    // stop a hit.
    Node& clear = addBox(stage, {.alpha = 0});
    addBox(stage, {.visible = false});
    addBox(addBox(stage, {.touchable = false}));
    addBox(stage, {.scale = 0});
    EXPECT_EQ(stage.hitTest({10, 10}), &clear);
    EXPECT_EQ(stage.hitTest({110, 10}), nullptr);
}

TEST_F(Lifetime, AllThatAnObjectOwnsEndsWithIt) {
    Node& parent = stage.add();
    Node& child = parent.add();
    Node& other = stage.add();
    const Ref<Node> reference = child;
    int calls = 0;
    const auto call = [&calls](auto...) { ++calls; };

    // The child takes a different part in each of these: owner of a tween on another node, target
    // of a tween that a living object owns, and owner of a timer, a listener and a timeline. None
    // may outlive it.
    child.tween(other, 0.1).x(5).then(call);
    owner.tween(child, 0.1).x(5).then(call);
    run.timers().every(child, 0.03, call);
    run.frameClock.listen(child, call);
    Timeline timeline(child);
    timeline.wait(0.05).then(call);
    timeline.loop();

    parent.dispose();
    EXPECT_FALSE(reference);
    // A node added to a disposed one is disposed from the start, so late code gets a usable
    // reference but no living node.
    EXPECT_TRUE(child.add().disposed());
    seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(other.x, 0);
    timeline.clear();
    EXPECT_EQ(run.tweener().count() + run.timers().count() + run.frameClock.listenerCount(), 0u);
}

TEST_F(Lifetime, ANodeMayDisposeItselfInItsOwnHandlerTweenOrDelay) {
    // Counted before the nodes exist, so the last check shows that all three were freed, although
    // each starts a tween on itself after its disposal.
    const std::size_t before = Object::count();
    const auto vanish = [](Node& node) {
        return [&node](auto...) {
            node.dispose();
            node.x = 1;  // the sanitizer would catch this if the memory had gone
            node.tween(node, 1).x(2);
        };
    };
    Node& touched = addBox(stage);
    touched.onTouch(touched, vanish(touched));
    Node& tweened = stage.add();
    tweened.tween(tweened, 0.1).x(3).onUpdate(vanish(tweened));
    Node& delayed = stage.add();
    run.timers().after(delayed, 0, vanish(delayed));

    finger(Kind::FingerDown, 0, {5, 5});
    frames(1);
    finger(Kind::FingerUp, 0);
    frames(1);
    EXPECT_EQ(Object::count(), before);
}

TEST_F(Lifetime, ListenersMayChangeTheListThatCallsThem) {
    Signal<> signal;
    std::string heard;
    Handle second;
    // The first dispatch gives "ac": b is cancelled before its turn, and d, added meanwhile, has
    // to wait. The second gives "cd", as the first listener was there for one call only.
    signal.once(owner, [&] {
        heard += 'a';
        second.cancel();
        signal.listen(owner, [&] { heard += 'd'; });
    });
    second = signal.listen(owner, [&] { heard += 'b'; });
    signal.listen(owner, [&] { heard += 'c'; });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(heard, "accd");
}

TEST(PerRun, StateStartsAfreshWithEachRuntime) {
    for (int run = 0; run < 2; ++run) {
        platform::Headless device;
        Runtime runtime(device.platform());
        // The first pass leaves 1 behind, so the second would fail here if the value outlived its
        // runtime.
        EXPECT_EQ(perRun<Vec2>().x++, 0);
        EXPECT_EQ(perRun<Vec2>().x, 1);
    }
}

}  // namespace
}  // namespace engine
