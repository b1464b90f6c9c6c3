#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

/// Where usage events go. This base stands for a device without such a service and drops them; a
/// port that has one derives from it.
class AnalyticsService {
public:
    using Params = std::map<std::string, std::string>;

    virtual ~AnalyticsService() = default;

    virtual bool isSupported() const { return false; }
    virtual void startSession(std::string_view /*key*/) {}
    virtual void logEvent(std::string_view /*name*/, const Params& /*params*/) {}
};

}  // namespace game
