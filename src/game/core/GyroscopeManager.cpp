/*
 * Turns tilt readings into a sideways offset: `read` sums them over time, limits and smooths the
 * sum, and `xx` bends it through a sine.
 */
#include "game/core/GyroscopeManager.h"

#include <algorithm>

namespace game {

namespace {
constexpr double kInterval = 0.03;
constexpr double kMultiplier = 140;
constexpr double kMaxX = 20;
constexpr double kSmoothing = 0.8;
constexpr double kAmplitude = 10;
}  // namespace

GyroscopeManager::GyroscopeManager() {
    runtime().shell().watchTilt(kInterval);
    runtime().tilted.listen(*this, [this](double acceleration) { read(acceleration); });
}

double GyroscopeManager::xx() const {
    return kAmplitude * std::sin(x_ / kMaxX * kPi / 2);
}

void GyroscopeManager::read(double acceleration) {
    const double now = runtime().shell().now();
    // The first reading has no predecessor, so its step is 0 and it adds nothing.
    const double step = now - timestamp_.value_or(now);
    timestamp_ = now;
    dx_ = std::clamp(dx_ + acceleration * step * kMultiplier, -kMaxX, kMaxX);
    // With `dx_` held at 20, `x_` goes from 0 to 16 and then to 19.2.
    x_ += (dx_ - x_) * kSmoothing;
}

}  // namespace game
