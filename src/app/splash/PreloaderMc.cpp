/*
 * Plays the splash from a frame number and tables of keys. A timeline raises `frame_` 40 times a
 * second up to 138, and each step cues the clown and then places the moving parts anew. The cue
 * has to come first, because a new pose resets the arms that `layOut` then swings.
 */
#include "app/splash/PreloaderMc.h"

#include <algorithm>
#include <span>
#include <string>

#include "app/splash/Clown.h"

namespace game {

namespace {

// A value to be reached at a frame. The ease shapes the way there from the key before, so that of
// a first key plays no part.
struct Key {
    int frame;
    double value;
    Ease ease = Ease::QuadInOut;
};

constexpr double kFloorY = 322;
constexpr double kBallRadius = 78;

constexpr Key kLean[] = {{1, 0},     {16, 0.05}, {36, -0.05}, {56, 0.06},
                         {67, -0.1}, {73, 0.13}, {80, -0.15}, {90, 0}};
constexpr Key kHipsY[] = {{80, 68},
                          {83, 40, Ease::QuadOut},
                          {90, 186, Ease::QuadIn},
                          {97, 132, Ease::QuadOut},
                          {106, 160}};
constexpr Key kSquash[] = {{87, 0}, {90, 0.2}, {97, -0.04}, {106, 0.05}};
constexpr Key kHatLift[] = {{82, 0}, {92, 150, Ease::QuadOut}, {104, 0, Ease::QuadIn}};
constexpr Key kArmSwing[] = {{1, 0.2}, {65, 0.2}, {70, 0.45}, {88, 0.3}, {104, 0.2}, {138, 0}};
/// How far the toys have left his hands for their places over his head.
constexpr Key kToysLoose[] = {{66, 0}, {100, 1, Ease::BackOut}};

// Needs keys in rising order of frame. Outside them the first or last value holds. In `kLean`,
// frame 26 lies halfway from 16 to 36, so the lean is halfway from 0.05 to -0.05, which is 0.
double valueAt(std::span<const Key> keys, int frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = next[-1];
    const double share = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, eased(next->ease, share));
}

}  // namespace

PreloaderMc::PreloaderMc() {
    addImage("splash/ring", {.anchor = kCenter});
    ball_ = add();
    // Raised by its radius, so that the parent's origin is where the ball meets the floor and a
    // squash flattens it against that point.
    ball_->addImage("splash/ball", {.y = -kBallRadius, .anchor = kCenter});
    clown_ = add<Clown>();
    for (int i = 0; i < kToys; ++i) {
        toys_[i] = addImage("splash/toy_" + std::to_string(i), {.anchor = kCenter});
    }
    layOut();
    frames_.wait(1 / kFrameRate).then([this] { nextFrame(); });
    frames_.loop();
}

void PreloaderMc::nextFrame() {
    // The last frame is still cued and laid out below; only the steps after it are cancelled.
    if (++frame_ == kLastFrame) frames_.stop();
    cueClown();
    layOut();
}

void PreloaderMc::cueClown() {
    // On a cue frame the jump takes the place of the ordinary step. From "smile" at 90 he blinks
    // at 98 and laughs from 102 on.
    switch (frame_) {
        case 9: return clown_->gotoAndPlay("eyes");
        case 66: return clown_->gotoAndStop("after");
        case 80: return clown_->gotoAndStop("fall");
        case 90: return clown_->gotoAndPlay("smile");
        default: return clown_->nextFrame();
    }
}

void PreloaderMc::layOut() {
    const double lean = valueAt(kLean, frame_);
    const double squash = valueAt(kSquash, frame_);
    ball_->set({.x = -120 * lean, .y = kFloorY, .scaleX = 1 + squash, .scaleY = 1 - squash});
    // Rolls without slipping, as the turn is the distance over the radius: a lean of 0.05 moves
    // the ball by -6 and turns it by -6 / 78, about -0.077.
    ball_->children().front()->rotation = ball_->x / kBallRadius;
    clown_->set({.y = valueAt(kHipsY, frame_), .rotation = lean});
    clown_->swingArms(valueAt(kArmSwing, frame_) * std::sin(frame_ * 0.45));
    clown_->liftHat(valueAt(kHatLift, frame_));
    juggle();
}

void PreloaderMc::juggle() {
    const double loose = valueAt(kToysLoose, frame_);
    for (int i = 0; i < kToys; ++i) {
        // Each toy flies from hand to hand over his head, and back the same way.
        const double phase = frame_ * 0.075 + i * 2 * kPi / kToys + 0.1;
        // A triangle wave from -1 to 1 and back. At 0 the toy is at the top, (0, -320); at either
        // end it is in a hand, at (-175, -75) or (175, -75).
        const double across = std::asin(std::sin(phase)) * 2 / kPi;
        const Vec2 flying{175 * std::sin(across * kPi / 2), -320 + 245 * across * across};
        // The places form a fan around (0, -50), with the middle toy straight up at (0, -250).
        const Vec2 resting = Vec2{0, -50} + Vec2::polar(200, (i - 1) * 0.7 - kPi / 2);
        // The ease takes `loose` past 1 for a while, so the toys overshoot their places before
        // they settle.
        toys_[i]->setPosition(flying + (resting - flying) * loose);
        toys_[i]->rotation = across * (1 - loose);
    }
}

}  // namespace game
