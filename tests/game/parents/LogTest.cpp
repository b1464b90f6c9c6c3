/*
 * Checks how values are joined into a log line, and that lines are kept while the log is hidden
 * and do not block touches while it shows.
 */
#include "game/parents/Log.h"

#include "support/MenuRig.h"

namespace game {
namespace {

TEST(Log, PutsABlankOnlyAfterValuesThatCountAsTrue) {
    EXPECT_EQ(logLine("a", 7, 0.5, true), "a 7 0.5 true ");
    // The empty string leaves no trace, and 0, false and an empty optional are written without a
    // blank after them.
    EXPECT_EQ(logLine("", 0, false, std::optional<std::string>()), "0falsenull");
}

TEST(Log, GathersLinesWhileHiddenAndLetsTouchesThroughWhileShown) {
    MenuRig game;
    game.reachTitle();
    EXPECT_FALSE(Log::visible());
    Log::print("------", "amazon");
    Log::print("------", "");
    EXPECT_EQ(Log::text(), "------ amazon \n------ ");

    Log::setVisible(true);
    EXPECT_TRUE(sight::one<TextField>());
    EXPECT_TRUE(game.canTouch("for_parents"));
}

}  // namespace
}  // namespace game
