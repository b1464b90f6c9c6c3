/*
 * Tests small building blocks of the game against a running rig: the visible part of the design,
 * hit circles, tap handlers, the particle pool and the tilt reading. Touches and tilt events go in
 * through the rig or its device, and the results are read from nodes and static state. The pool
 * test also relies on the frame rate and on Object::count, so objects created in between would
 * upset its numbers.
 */
#include <gmock/gmock.h>

#include "engine/display/Quad.h"
#include "game/core/Game.h"
#include "game/core/particles/ParticleSystem.h"
#include "game/core/util/DragUtil.h"
#include "game/core/util/HitArea.h"
#include "game/core/util/TouchUtil.h"
#include "support/GameRig.h"

namespace game {
namespace {

class Toolkit : public testing::Test {
protected:
    Toolkit() { game.wait(1); }

    GameRig game;
};

/// Lives for a set number of frames.
struct Mayfly : Particle {
    void renew(Vec2) override { framesLeft = lifetime; }
    void update(double) override {
        if (--framesLeft == 0) ObjectPool::instance().returnObj(*this);
    }

    static inline int lifetime = 0;
    int framesLeft = 0;
};

TEST(ScreenSize, KeepsOneSideOfTheDesignAndLengthensTheOther) {
    // The window shows at least 320 by 480 units around the centre (192, 256). For 540 by 960 the
    // scale is 540 / 320 = 1.6875, so the height is 960 / 1.6875 = 568.89 and the top 256 - 284.44
    // = -28.44.
    const struct {
        platform::Screen screen;
        Rect shown;
    } cases[] = {
        {{640, 960}, {32, 16, 320, 480}},
        {{600, 800}, {12, 16, 360, 480}},
        {{540, 960}, {32, -28.44, 320, 568.89}},
    };
    for (const auto& c : cases) {
        GameRig game({.screen = c.screen});
        game.wait(0.1);
        EXPECT_LT(distance(Game::screenSize().origin(), c.shown.origin()), 0.01);
        EXPECT_LT(distance(Game::screenSize().size(), c.shown.size()), 0.01);
    }
}

TEST_F(Toolkit, AHitCircleEndsJustShortOfItsRadius) {
    Node& parent = runtime().stage().add();
    parent.set({.x = 100, .scale = 2});
    // hit takes points in the parent's units, where the edge is at 10 + 35 = 45. globalHit sees it
    // at 100 + 2 * 45 = 190.
    const auto& circle = parent.add<HitArea>(Vec2{10, 0}, 35);
    EXPECT_TRUE(circle.hit({44.9, 0}));
    EXPECT_FALSE(circle.hit({45, 0}));
    EXPECT_TRUE(circle.globalHit({189, 0}));
    EXPECT_FALSE(circle.globalHit({191, 0}));
}

TEST_F(Toolkit, OnlyTheNewestTapHandlersRunAndNoneAfterRemoval) {
    Node& box = runtime().stage().add<Quad>(Rect{0, 0, 100, 100}, 0);
    std::string calls;
    TouchUtil::addTap(box, [&calls] { calls += "old "; });
    TouchUtil::addTap(
        box, [&calls] { calls += "tap "; }, [&calls] { calls += "release "; });
    game.down(0, {50, 50});
    // The finger leaves the box before it lifts, and the release handler still runs.
    game.move(0, {300, 300});
    game.up(0);
    EXPECT_EQ(calls, "tap release ");

    // The handler removes itself during the press, so the release that follows must find nothing
    // to call.
    TouchUtil::addTap(
        box, [&box] { TouchUtil::removeTap(box); }, [&calls] { calls += "late "; });
    game.tap({50, 50});
    EXPECT_EQ(calls, "tap release ");
}

TEST_F(Toolkit, ANodeMarkedForTheEditorKeepsItsTouchesAndItsPlace) {
    Node& box = runtime().stage().add<Quad>(Rect{0, 0, 100, 100}, 0);
    box.touchable = false;
    int taps = 0;
    TouchUtil::addTap(box, [&taps] { ++taps; });
    DragUtil::initDrag(box);
    // The press alone counts as the tap, although the box was not touchable before addTap.
    game.down(0, {50, 50});
    game.move(0, {80, 80});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(box.position(), Vec2{});
}

TEST_F(Toolkit, ParticlesAreReusedAndThePoolGrowsOnlyWhenAllAreOut) {
    auto& system = ParticleSystem::addTo<Mayfly>(runtime().stage(), 0.02);
    const std::size_t withPool = Object::count();
    Mayfly::lifetime = 20;
    system.start();
    game.wait(5);
    EXPECT_EQ(system.children().size(), 10u) << "one every second frame";
    EXPECT_EQ(Object::count(), withPool);

    // At one particle every second frame, 202 frames of life keep 101 out at once, one more than
    // the 100 the pool starts with.
    Mayfly::lifetime = 202;
    game.wait(5);
    system.stop();
    game.wait(5);
    EXPECT_TRUE(system.children().empty());
    EXPECT_EQ(Object::count(), withPool + 1);

    ObjectPool::instance().purge();
    // The purge frees the shelf and 101 particles, 102 objects in all, from a count of withPool +
    // 1.
    EXPECT_EQ(Object::count(), withPool - 101) << "the shelf and its particles";
    EXPECT_THROW(ObjectPool::instance().getObj(typeid(Mayfly), system), std::logic_error);
}

TEST_F(Toolkit, TiltRunsToItsLimitAndStaysWhereTheDeviceIsLeftLevel) {
    const auto hold = [this](double acceleration, int readings) {
        for (int i = 0; i < readings; ++i) {
            game.device().push({.kind = platform::Event::Kind::Tilt, .x = acceleration});
            game.wait(0.03);
        }
        return Game::gyroscope().xx();
    };
    EXPECT_EQ(hold(1, 1), 0) << "the first reading only starts the clock";
    EXPECT_NEAR(hold(0.5, 30), 10, 0.01);
    // A level reading adds no movement, so the value stays at 10 instead of falling back to 0.
    EXPECT_NEAR(hold(0, 30), 10, 0.01);
    EXPECT_NEAR(hold(-1, 30), -10, 0.01);
}

}  // namespace
}  // namespace game
