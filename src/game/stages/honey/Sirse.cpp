/*
 * The wasp moves in two layers: the node itself makes the crossings and the fall, while inner_
 * drifts, bobs and spins. The constructor starts the drift, and initFlyingAround() replaces it
 * with crossings that restart themselves. A tap ends the flight and has the table check whether
 * the stage is over.
 */
#include "game/stages/honey/Sirse.h"

#include <algorithm>

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/util/Marker.h"
#include "game/core/util/TouchUtil.h"
#include "game/stages/honey/HoneyTable.h"

namespace game {

namespace {
constexpr Vec2 kWingRoot{4, 20};
constexpr double kWingStroke = 0.7;
constexpr double kDriftRadius = 50;
constexpr double kRoomEdge = 500;
constexpr double kFallSeconds = 0.7;
}  // namespace

Sirse::Sirse()
    : inner_(add()),
      leftWing_(inner_.addImage("sirse_wing", {.x = -4, .y = 5, .scaleX = -1, .pivot = kWingRoot})),
      rightWing_(inner_.addImage("sirse_wing", {.x = 4, .y = 5, .pivot = kWingRoot})) {
    inner_.add<Marker>();
    inner_.addImage("sirse", {.anchor = kCenter});
    TouchUtil::addTap(*this, [this] { knockDown(); });
    drift();
}

void Sirse::beatWings() {
    // Every crossing calls this again, and a second listener would turn the wings twice per frame.
    wingBeat_.cancel();
    wingBeat_ = runtime().frameClock.listen(*this, [this](double seconds) { turnWings(seconds); });
}

void Sirse::turnWings(double seconds) {
    const double angle = rightWing_.rotation + wingSpeed_ * seconds;
    if (angle < 0 || angle > kWingStroke) wingSpeed_ = -wingSpeed_;
    // At 50 a second, a frame of 1/60 turns 0.83, more than the whole stroke, so the clamp makes
    // the wings flip between 0 and 0.7.
    rightWing_.rotation = std::clamp(angle, 0.0, kWingStroke);
    leftWing_.rotation = -rightWing_.rotation;
}

void Sirse::drift() {
    const double angle = random(0, 2 * kPi);
    const Vec2 goal = Vec2::polar(random(0, kDriftRadius), angle);
    tween(inner_, random(0.5, 1.5)).position(goal).then([this] { drift(); });
}

void Sirse::initFlyingAround() {
    // From 0 the goal -x would be 0 as well, and the wasp would not cross.
    if (x == 0) x = -kRoomEdge;
    // Ends the drift or the last crossing's bobbing, which would otherwise run on beside the new
    // one.
    inner_.stopTweens();
    beatWings();
    riseOrSink();
    tween(*this, 4).x(-x).ease(Ease::Linear).then([this] {
        // The crossing is not stopped by knockDown(), so it must not start another for a falling
        // wasp.
        if (!removed_) initFlyingAround();
    });
}

void Sirse::riseOrSink() {
    swing_ = -swing_;
    const double goal = swing_ * random(0, 200);
    tween(inner_, random(1.5, 2.5)).y(goal).then([this] { riseOrSink(); });
}

void Sirse::knockDown() {
    TouchUtil::removeTap(*this);
    wingBeat_.cancel();
    inner_.stopTweens();
    tween(inner_, kFallSeconds).rotation(random(0, 1) < 0.5 ? 6 : -6);
    tween(*this, kFallSeconds).y(y + 400).ease(Ease::BackIn).then([this] { dispose(); });

    // Set before check(), which would otherwise still count this wasp as flying.
    removed_ = true;
    Scene::honeyTable->check();
    SoundManager::playSound("kick_fly");
}

}  // namespace game
