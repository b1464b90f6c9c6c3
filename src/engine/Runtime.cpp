/*
 * Runs the game loop and connects the platform's input, time and renderer with the display trees.
 * Each turn handles input, fires timers, advances the clocks by one or more frames, moves loading
 * on, draws and sleeps. Disposed nodes wait in the graveyard until `settle`, which runs between
 * these steps, so a handler can dispose of the node it is running in. Stopping halts the frame and
 * skeleton clocks and new touches on the stage, while the rest goes on.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetManager.h"

namespace engine {

namespace {

using Kind = platform::Event::Kind;

/// After a stall the clocks make up for this many frames and drop the rest.
constexpr int kMaxFramesPerTurn = 8;
/// While nothing is drawn, frames are run in bunches so that the processor can sleep.
constexpr int kFramesPerSuspendedTurn = 6;

Runtime* currentRuntime = nullptr;

}  // namespace

// `trace` and `random` go through here, so they too need a living Runtime.
Runtime& runtime() {
    assert(currentRuntime);
    return *currentRuntime;
}

void trace(std::string_view line) {
    runtime().shell().trace(line);
}

double random(double low, double high) {
    return runtime().random().next(low, high);
}

Runtime::Current::Current(Runtime& runtime) {
    assert(!currentRuntime);
    currentRuntime = &runtime;
}

Runtime::Current::~Current() {
    currentRuntime = nullptr;
}

// Members are built in the header's order, where `platform_` precedes all that ask the shell.
// Stage units equal pixels until `setStageSize` is called.
Runtime::Runtime(platform::Platform platform)
    : platform_(platform),
      random_(shell().seed()),
      timers_(shell().now()),
      assets_(std::make_unique<AssetManager>(platform)),
      stageSize_(screenSize()),
      frameDue_(shell().now()) {}

Runtime::~Runtime() {
    // The trees are emptied while the other members still exist. The list is read again on each
    // pass, because a disposal may change it.
    for (Node* root : {&stage_, &overlay_}) {
        while (!root->children().empty()) root->children().back()->dispose();
    }
    graveyard_.clear();
    while (!services_.empty()) {
        // Taken off the list before it is destroyed at the end of the pass, so the list is in
        // order if a destructor uses it. Newer services go first, as they may rely on older ones.
        const auto newest = std::move(services_.back());
        services_.pop_back();
    }
}

void Runtime::run() {
    while (!exited_) turn();
}

void Runtime::turn() {
    const double now = shell().now();
    timers_.setTime(now);
    pollInput();
    timers_.fire();
    settle();

    int frames = 0;
    // Runs at least one frame, and more when late: at 60 a second, a turn that starts 0.04 s after
    // its due time runs three. The rate is read on each pass, since a listener may change it.
    do {
        const double seconds = 1 / frameRate_;
        frameDue_ += seconds;
        advanceClocks(seconds);
    } while (frameDue_ <= now + kInstant && ++frames < kMaxFramesPerTurn);
    // If the limit ended the loop, the due time still lies in the past, and moving it up to now
    // drops the remaining frames.
    frameDue_ = std::max(frameDue_, now);

    assets_->advance();
    settle();

    if (exited_) return;
    if (drawing_ && platform_.renderer.watched()) platform_.renderer.draw(paint());
    // The due time is already one frame ahead. With drawing suspended the sleep lasts five frames
    // more, and the next turn makes up all six.
    shell().sleepUntil(frameDue_ + (drawing_ ? 0 : (kFramesPerSuspendedTurn - 1) / frameRate_));
    // Code that runs between turns would otherwise see the time from before the sleep.
    timers_.setTime(shell().now());
}

void Runtime::start() {
    running_ = drawing_ = true;
}

void Runtime::stop(bool suspendDrawing) {
    running_ = false;
    drawing_ = !suspendDrawing;
    liftStageTouches_ = true;  // not now: the caller may be in the middle of one of them
}

Vec2 Runtime::screenSize() const {
    const platform::Screen screen = shell().screen();
    return {static_cast<double>(screen.width), static_cast<double>(screen.height)};
}

platform::Pixels Runtime::capture() {
    return platform_.renderer.capture(paint());
}

void Runtime::pollInput() {
    std::vector<platform::Event> events;
    while (const auto event = shell().nextEvent()) {
        // Several rules count moves, so a finger reports only its last of the frame.
        if (event->kind == Kind::FingerMove) {
            // Only moves are dropped, and only for the same finger; its presses and lifts keep
            // their order.
            std::erase_if(events, [&event](const platform::Event& earlier) {
                return earlier.kind == Kind::FingerMove && earlier.finger == event->finger;
            });
        }
        events.push_back(*event);
    }
    // Carries out a lift that `stop` may have left pending, before new events arrive.
    settle();
    for (const platform::Event& event : events) {
        handle(event);
        settle();
    }
}

void Runtime::handle(const platform::Event& event) {
    switch (event.kind) {
        case Kind::FingerDown: return press(event.finger, {event.x, event.y});
        case Kind::FingerMove: return move(event);
        case Kind::FingerUp: return lift(event.finger);
        case Kind::FingersLost: return liftAll();
        case Kind::Text: return typed.dispatch(event.text);
        case Kind::Edit: return edited.dispatch(static_cast<platform::EditKey>(event.key));
        case Kind::Wheel: return wheeled.dispatch({event.x, event.y});
        case Kind::Tilt: return tilted.dispatch(event.x);
        case Kind::Activate: return activated.dispatch();
        case Kind::Quit: return exit();
        // Fingers are lifted first, so that listeners find no touch still held.
        case Kind::Deactivate: liftAll(); return deactivated.dispatch();
        case Kind::KeyDown: {
            KeyEvent key{event.key};
            keyDown.dispatch(key);
            // Waits until the listeners have run, since one of them may mark the key as handled.
            if (!key.handled) shell().defaultKeyAction(key.code);
        }
    }
}

void Runtime::press(int finger, Vec2 pixel) {
    lift(finger);  // in case its last lift was lost
    // The overlay comes first: a press that hits it never reaches the stage, even when another
    // finger keeps the overlay busy.
    if (overlay_.hitTest(pixel)) {
        if (overlayTouches_.idle()) overlayTouches_.press(finger, pixel);
    } else if (running_) {
        stageTouches_.press(finger, toStage(pixel));
    }
}

void Runtime::move(const platform::Event& event) {
    const Vec2 screen = screenSize();
    const Vec2 pixel{platform::heldOnScreen(event.x, screen.x),
                     platform::heldOnScreen(event.y, screen.y)};
    // `press` does not record which tree took the finger, so both routers are told of moves and
    // lifts.
    overlayTouches_.move(event.finger, pixel);
    stageTouches_.move(event.finger, toStage(pixel));
}

void Runtime::lift(int finger) {
    overlayTouches_.lift(finger);
    stageTouches_.lift(finger);
}

void Runtime::liftAll() {
    overlayTouches_.liftAll();
    stageTouches_.liftAll();
}

// The inverse of the scale in `paint`; the two must agree, or touches miss what is drawn. With a
// stage of 320x480 on a screen of 640x960, pixel (320, 480) becomes (160, 240).
Vec2 Runtime::toStage(Vec2 pixel) const {
    const Vec2 screen = screenSize();
    return {pixel.x * stageSize_.x / screen.x, pixel.y * stageSize_.y / screen.y};
}

void Runtime::advanceClocks(double seconds) {
    tweener_.advance(seconds);
    if (running_) frameClock.dispatch(seconds);
    // Tested again, because a listener of the first clock may have stopped the engine.
    if (running_) skeletonClock.dispatch(seconds);
    displayFrame.dispatch();
    settle();
}

void Runtime::settle() {
    // The flag is cleared before the lifting, so a `stop` called from a lift is kept for the next
    // time. Lifting precedes the clearing, so nodes disposed by it are freed now.
    if (std::exchange(liftStageTouches_, false)) stageTouches_.liftAll();
    graveyard_.clear();
}

const platform::DrawList& Runtime::paint() {
    const Vec2 screen = screenSize();
    painter_.begin(screen);
    // Each axis has its own scale from stage units to pixels, so the stage fills the screen even
    // if its shape differs. The overlay is already in pixels and needs none.
    stage_.draw(painter_, {.toScreen = {screen.x / stageSize_.x, 0, 0, screen.y / stageSize_.y}});
    overlay_.draw(painter_, {});
    return painter_.list();
}

}  // namespace engine
