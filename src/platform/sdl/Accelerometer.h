#pragma once

#include <SDL_sensor.h>

#include <memory>
#include <optional>

#include "platform/Shell.h"

namespace platform {

/// The device's accelerometer, read at a steady pace.
class Accelerometer {
public:
    /// False if the device has none.
    bool watch(double interval);
    /// A `Tilt` event, if one is due at this time.
    std::optional<Event> read(double now);

private:
    std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> sensor_{nullptr, SDL_SensorClose};
    double interval_ = 0;
    double due_ = 0;
};

}  // namespace platform
