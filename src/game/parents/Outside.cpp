/*
 * Checks an address, hands it to the system's browser and traces a failure.
 */
#include "game/parents/Outside.h"

#include "game/parents/Await.h"
#include "platform/Address.h"
#include "platform/Browser.h"

namespace game {

void openOutside(const std::string& address) {
    const auto report = [](bool opened) {
        if (!opened) trace("Error occurred!");
    };
    if (!platform::isWebAddress(address)) return report(false);
    // Owned by the overlay layer, so the outcome is still heard if the link's page goes.
    whenReady(runtime().overlay(), runtime().platform().browser.openOutside(address), report);
}

}  // namespace game
