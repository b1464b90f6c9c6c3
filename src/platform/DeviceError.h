#pragma once

#include <stdexcept>

namespace platform {

/// The device lacks something the game cannot run without. Its text is meant for the player.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
