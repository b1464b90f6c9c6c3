/*
 * Holds one gaze point per run and sends it to its followers. While no gesture plays, a timer tick
 * eases the point towards its target and counts down to the next blink and sneeze. A gesture takes
 * over by setting `gesture`, which silences the tick, and its timeline then moves the same point
 * and dispatches it. When the path ends, the target is the resting place and the ticks carry on
 * from there.
 */
#include "game/patient/CursorMovement.h"

#include <algorithm>

namespace game {

namespace {

constexpr double kTickSeconds = 0.03;
constexpr double kEasing = 0.3;
// 100 ticks of 0.03 s make 3 s between sneezes.
constexpr int kTicksToSneeze = 100;

enum class Gesture { None, No, Nose, Sneeze };

/// One leg of a gesture. An axis without a goal stays where it is.
struct Leg {
    double seconds;
    std::optional<double> x = {};
    std::optional<double> y = {};
    double pause = 0;
};

class Gaze : public Object {
public:
    void tick() {
        if (gesture == Gesture::None && !paused) countDown();
        if (gesture != Gesture::None) return;  // which the countdown may just have begun
        point += (destinationPoint - point) * kEasing;
        registeredObjects.dispatch(point);
    }

    /// Replaces any gesture under way.
    void perform(Gesture kind, std::initializer_list<Leg> legs, Ref<Object> owner = {},
                 std::function<void()> onEnd = {}) {
        gesture = kind;
        path_.clear();
        for (const Leg& leg : legs) {
            Tween& step = path_.add(*this, leg.seconds).delay(leg.pause).ease(Ease::CubicInOut);
            if (leg.x) step.value(point.x, *leg.x);
            if (leg.y) step.value(point.y, *leg.y);
            step.onUpdate([this] { registeredObjects.dispatch(point); });
        }
        // The gesture is ended before `onEnd` runs, so `onEnd` may start another one without
        // having it cleared. Gestures without an owner pass an empty function, which must not be
        // called.
        path_.wait(0).then([this, owner, onEnd = std::move(onEnd)] {
            endGesture();
            if (owner) onEnd();
        });
        path_.play();
    }

    void endGesture() {
        path_.clear();
        gesture = Gesture::None;
        destinationPoint = center;
    }

    Vec2 center;
    Vec2 destinationPoint;
    Vec2 point;
    Gesture gesture = Gesture::None;
    bool paused = false;
    int timer_index = 0;  ///< ticks since the last pause
    Handle cursorTimer;
    Signal<Vec2> registeredObjects;
    Signal<> blinkDue;
    Signal<> sneezeDue;

private:
    void countDown() {
        // The count is not reset here, so sneezes fall on ticks 100, 200 and so on until a pause
        // ends.
        if (++timer_index % kTicksToSneeze == 0) sneezeDue.dispatch();
        if (--eyesTmMax_ > 0) return;
        blinkDue.dispatch();
        // 70 to 90 ticks are about 2.1 to 2.7 s.
        eyesTmMax_ = static_cast<int>(random(70, 90));
    }

    int eyesTmMax_ = 77;  ///< ticks until the next blink
    Timeline path_{*this};
};

Gaze& gaze() {
    return perRun<Gaze>();
}

}  // namespace

Signal<Vec2>& CursorMovement::followers() {
    return gaze().registeredObjects;
}

void CursorMovement::startTimer(Vec2 center) {
    gaze().center = center;
    // A second start must not leave two timers ticking, which would double the speed of the easing
    // and the countdowns.
    gaze().cursorTimer.cancel();
    gaze().cursorTimer = runtime().timers().every(gaze(), kTickSeconds, [] { gaze().tick(); });
    gaze().tick();
}

void CursorMovement::stopTimer() {
    gaze().cursorTimer.cancel();
    gaze().endGesture();
    resume();
}

void CursorMovement::updatePosition(Vec2 point) {
    // A finger beyond the window still reports where it is, and would turn the face off the head.
    const Vec2 window = runtime().stageSize();
    gaze().destinationPoint = {std::clamp(point.x, 0.0, window.x),
                               std::clamp(point.y, 0.0, window.y)};
}

// Returns the eased point where the gaze is now, not the target it is heading for. Gestures read
// it before they start, to know where to return.
Vec2 CursorMovement::destPoint() {
    return gaze().point;
}

void CursorMovement::pause() {
    gaze().paused = true;
}

// Sneezing needs a full 3 s again after a pause, while the blink countdown goes on from where it
// stood.
void CursorMovement::resume() {
    gaze().paused = false;
    gaze().timer_index = 0;
}

bool CursorMovement::paused() {
    return gaze().paused;
}

Handle CursorMovement::onBlink(Object& owner, std::function<void()> blink) {
    return gaze().blinkDue.listen(owner, std::move(blink));
}

Handle CursorMovement::onSneeze(Object& owner, std::function<void()> sneeze) {
    return gaze().sneezeDue.listen(owner, std::move(sneeze));
}

// Repeated calls during a shake would otherwise restart it each time. Any other gesture is
// replaced.
void CursorMovement::sayNo() {
    if (gaze().gesture == Gesture::No) return;
    gaze().perform(Gesture::No, {{.seconds = 0.15, .x = 50},
                                 {.seconds = 0.15, .x = 500},
                                 {.seconds = 0.2, .x = 100},
                                 {.seconds = 0.3, .x = destPoint().x}});
}

void CursorMovement::noseUp(Object& owner, std::function<void()> onEnd) {
    gaze().perform(
        Gesture::Nose,
        {{.seconds = 0.3, .y = -200}, {.seconds = 0.3, .y = destPoint().y, .pause = 0.8}}, owner,
        std::move(onEnd));
}

void CursorMovement::noseDown() {
    gaze().perform(Gesture::Nose, {{.seconds = 0.3, .y = 700},
                                   {.seconds = 0.3, .y = destPoint().y, .pause = 0.8}});
}

// Takes 0.4 + 0.3 + 0.2 + 0.5 = 1.4 s, pause included. Only y is led back; x is eased to the
// centre by the ticks afterwards.
void CursorMovement::sneeze(Object& owner, std::function<void()> onEnd) {
    gaze().perform(Gesture::Sneeze,
                   {{.seconds = 0.4, .x = gaze().center.x - 30, .y = 100},
                    {.seconds = 0.2, .y = 700, .pause = 0.3},
                    {.seconds = 0.5, .y = destPoint().y}},
                   owner, std::move(onEnd));
}

}  // namespace game
