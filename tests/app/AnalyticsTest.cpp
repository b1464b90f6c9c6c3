/*
 * Starts the game with a recording service in place of the real analytics and checks where the key
 * from setup.xml ends up. The service notes keys and event names in one list, which shows their
 * order too, while the device collects the log lines for comparison.
 */
#include <gmock/gmock.h>

#include "app/Main.h"
#include "app/promotion/PromotionEdition.h"
#include "engine/Runtime.h"
#include "platform/headless/Headless.h"
#include "support/AppFolder.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Keeps session keys and event names in one list and drops the parameters.
struct NotingService : AnalyticsService {
    void startSession(std::string_view key) override { calls.emplace_back(key); }
    void logEvent(std::string_view name, const Params&) override { calls.emplace_back(name); }

    std::vector<std::string> calls;
};

TEST(Analytics, TheKeyGoesToTheServiceAndNeverToTheLog) {
    const AppFolder folder;
    // The blanks around the key must be gone when it reaches the service.
    folder.write("setup.xml", "<data><flurry_id> SECRETKEY </flurry_id></data>");
    platform::Headless device({.appDir = folder.path()});
    Runtime runtime(device.platform());
    NotingService service;
    PromotionEdition edition(service);
    const Main main(runtime, edition);
    while (device.now() < 2) runtime.turn();

    EXPECT_THAT(service.calls, ElementsAre("SECRETKEY", "Start"));
    std::vector<std::string> lines;
    for (const platform::Line& line : device.lines()) lines.push_back(line.text);
    // The start is logged, but with a blank where the key would be.
    EXPECT_THAT(lines, IsSupersetOf({"[LOG] Suported: false", "[LOG] -------------startSession ",
                                     "[LOG] logevent Start "}));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("SECRETKEY"))));
}

}  // namespace
}  // namespace game
