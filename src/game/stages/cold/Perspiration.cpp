/*
 * Runs beads of sweat that each repeat their own cycle for as long as they are started.
 * Perspiration sets them off at random moments within 1.5 seconds, so they do not fall in step.
 */
#include "game/stages/cold/Perspiration.h"

#include <utility>

#include "game/core/Time.h"
#include "game/core/util/Layout.h"

namespace game {

namespace {
constexpr Vec2 kPlaces[] = {{-20, -70}, {20, -50}, {-80, -25}, {80, -25}, {50, 40}, {-50, 40}};
}

PerspirationDrop::PerspirationDrop()
    : drop_(addImage("eye_drop", {.alpha = 0, .anchor = kTopCenter})) {
    cycle_.add(drop_, 0.5).scale(0.5).ease(Ease::CubicIn);
    // The distance is drawn once, when the bead is built, so a bead runs to the same point between
    // 70 and 90 in every cycle.
    cycle_.add(drop_, 1.3).y(70 + random(0, 20)).ease(Ease::CubicInOut);
    cycle_.add(drop_, 0.3).y(120).alpha(0).ease(Ease::CubicIn).then([this] {
        // The flag is read only here, at the end of a cycle of 2.1 seconds.
        if (started_) swell();
    });
}

void PerspirationDrop::start() {
    if (!std::exchange(started_, true)) swell();
}

void PerspirationDrop::swell() {
    drop_.set({.y = 0, .scale = 0.1, .alpha = 1});
    cycle_.play();
}

Perspiration::Perspiration() {
    for (const Vec2 place : kPlaces) {
        beads_.push_back({setParams(add<PerspirationDrop>(), {place.x, place.y, 0, 0.7}), {}});
    }
}

void Perspiration::start() {
    if (std::exchange(started_, true)) return;
    for (Bead& bead : beads_) {
        bead.firstSwell = Time::delay(*this, random(0, 1.5), [&drop = bead.drop] { drop.start(); });
    }
}

void Perspiration::stop() {
    started_ = false;
    for (Bead& bead : beads_) {
        // Without this a bead still waiting for its first swell would start after the stop.
        Time::clearDelay(bead.firstSwell);
        bead.drop.stop();
    }
}

}  // namespace game
