/*
 * Passes each call to the service and traces it; `flurryId` must be set before the session starts,
 * and is not traced.
 */
#include "app/promotion/TovaAnalytics.h"

#include "app/promotion/TraceLog.h"

namespace game {

void TovaAnalytics::startSession() {
    log("Suported:", service_.isSupported());
    service_.startSession(flurryId);
    log("-------------startSession");
}

void TovaAnalytics::logEvent(std::string_view name, const AnalyticsService::Params& params) {
    service_.logEvent(name, params);
    log("logevent", name);
}

}  // namespace game
