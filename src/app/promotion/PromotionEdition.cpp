/*
 * Passes the session and its events on to the analytics.
 */
#include "app/promotion/PromotionEdition.h"

#include "game/core/SetupProxy.h"

namespace game {

void PromotionEdition::startSession() {
    // Needs the settings to be read already; a missing key becomes an empty one.
    analytics_.flurryId = SetupProxy::getString("flurry_id").value_or("");
    analytics_.startSession();
}

void PromotionEdition::logEvent(std::string_view name) {
    analytics_.logEvent(name);
}

}  // namespace game
