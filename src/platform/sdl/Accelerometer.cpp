/*
 * Opens the first accelerometer that SDL lets it open, then gives its sideways pull in units of
 * gravity, so about 4.9 m/s² becomes 0.5.
 */
#include "platform/sdl/Accelerometer.h"

#include <SDL.h>

namespace platform {

bool Accelerometer::watch(double interval) {
    interval_ = interval;
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int index = 0; !sensor_ && index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            sensor_.reset(SDL_SensorOpen(index));
    }
    return sensor_ != nullptr;
}

std::optional<Event> Accelerometer::read(double now) {
    if (!sensor_ || now < due_) return std::nullopt;
    // Set before reading, so a failed read also waits a full interval, and counted from now, so
    // late calls bring no burst.
    due_ = now + interval_;

    float sideways = 0;
    if (SDL_SensorGetData(sensor_.get(), &sideways, 1) != 0) return std::nullopt;
    return Event{.kind = Event::Kind::Tilt, .x = sideways / SDL_STANDARD_GRAVITY};
}

}  // namespace platform
