#pragma once

#include <string>
#include <string_view>

#include "app/promotion/AnalyticsService.h"

namespace game {

/// Hands the session and its events to the analytics service, and notes each in the trace log. The
/// game never waits for the service and never hears back from it.
class TovaAnalytics {
public:
    explicit TovaAnalytics(AnalyticsService& service) : service_(service) {}

    void startSession();
    void logEvent(std::string_view name, const AnalyticsService::Params& params = {});

    /// The application key: a secret, which must never reach a log.
    std::string flurryId;

private:
    AnalyticsService& service_;
};

}  // namespace game
