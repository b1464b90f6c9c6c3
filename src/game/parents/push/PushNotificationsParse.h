#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// Registers the device with the push service, each time the platform delivers a token. Whatever
/// comes back is only traced, and never with the keys or a token in it.
class PushNotificationsParse {
public:
    /// A value of the setup file; absent if none was read.
    using Setting = std::optional<std::string>;

    /// Subscribes, if the platform has remote notifications, and returns at once.
    static void init(Setting device, const Setting& appid, const Setting& restapikey,
                     std::vector<std::string> channels = {"iosas"});
};

}  // namespace game
