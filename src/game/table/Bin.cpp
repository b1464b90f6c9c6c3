/*
 * Opens and closes the lid by a count of announced items. prepare adds one and opens; putInside
 * flies an item in and ends in withdraw, which takes one off and closes at zero. From the start of
 * a flight until then, locked_ keeps taps from moving the lid. Each putInside needs a prepare of
 * its own, or the lid closes on items still to come.
 */
#include "game/table/Bin.h"

#include <algorithm>

#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/core/util/TouchUtil.h"

namespace game {

namespace {
constexpr int kLidClosed = 0;
constexpr int kLidOpen = 2;
constexpr double kLidLevel = 0.7;
constexpr double kAboveRim = -200;
constexpr Vec2 kBottom{0, 40};
}  // namespace

Bin::Bin()
    : back_(addImage("bin/bin_back")),
      front_(addImage("bin/bin")),
      lid_(setParams(add<Clip>("bin/bin_cap_"), {.x = -75, .y = -135})),
      tapPlate_(addTouchPad(*this, {.x = -75.78, .y = -49.31, .scaleX = 9.38, .scaleY = 12.5})) {
    const Pose rim{.pivot = Vec2{front_.size().x / 2, 40}};
    back_.set(rim);
    front_.set(rim);
    TouchUtil::addTap(tapPlate_, [this] {
        if (!locked_) open_ ? close() : open();
    });
}

void Bin::prepare() {
    ++expected_;
    open_ = false;  // every announcement is heard, also when the lid is up
    open();
}

void Bin::withdraw() {
    // Stopping at 0 matters: from -1, the next announcement would only bring the count back to 0.
    expected_ = std::max(0, expected_ - 1);
    if (expected_ > 0) return;
    locked_ = false;
    close();
}

void Bin::putInside(Node& item) {
    locked_ = true;
    open();

    item.stopTweens();
    item.touchable = false;
    // The path below is in the bin's space, so the parent changes before item.y is read.
    DisplayObjectUtil::changeParent(item, *this);
    // The item rises in front of the bin and, once above the rim, falls in behind its front.
    Time::delay(*this, 0.5, [this] {
        front_.toFront();
        tapPlate_.toFront();
    });
    tween(item, 1)
        .through({{0, std::min(item.y, kAboveRim)}, kBottom})
        .to({.rotation = item.rotation - 3, .scaleX = item.scaleX / 5, .scaleY = item.scaleY / 5})
        .ease(Ease::QuadInOut)
        .then([this, &item] {
            item.dispose();
            withdraw();
        });
}

void Bin::open() {
    if (open_) return;
    open_ = true;
    moveLid(kLidOpen, "P_deze_atsidaro");
}

void Bin::close() {
    if (!open_) return;
    open_ = false;
    moveLid(kLidClosed, "P_deze_uzsidaro");
    lid_.toFront();
    // The plate goes to the front last, over the lid, to keep getting the taps.
    tapPlate_.toFront();
}

void Bin::moveLid(int frame, std::string_view sound) {
    tween(lid_, 0.08).frame(frame).ease(Ease::Linear);
    SoundManager::playSound(sound, kLidLevel);
}

}  // namespace game
