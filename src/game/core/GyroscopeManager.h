#pragma once

#include <optional>

#include "game/core/Engine.h"

namespace game {

/// The tilt sensor: filters the accelerometer into one sideways offset for the backdrop.
class GyroscopeManager : public Object {
public:
    GyroscopeManager();

    /// From -10 to 10. It stays where it is while the device lies level.
    double xx() const;
    void reset() { dx_ = x_ = 0; }

private:
    void read(double acceleration);

    double dx_ = 0;  ///< the running sum of the acceleration
    double x_ = 0;   ///< the same, smoothed
    std::optional<double> timestamp_;
};

}  // namespace game
