/*
 * Walks through the menus once while the rig records a script, then replays that script in a
 * second game and compares the two runs. The log lines must agree in full, the replay must end on
 * the title and nothing may be reported missing. Both editions take the same walk, but only the
 * promotion edition sends events.
 */
#include <gmock/gmock.h>

#include "replay/Runner.h"
#include "support/MenuRig.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// From the splash through the title and the gate to each child's folder, and back to the title.
void walk(MenuRig& game) {
    game.reachTitle();
    // The wrong answer comes first, then the right one; both close the gate.
    for (const bool right : {false, true}) {
        game.tapOn("for_parents");
        ASSERT_TRUE(game.gateOpen());
        game.tap(game.gateAnswer(right));
        ASSERT_FALSE(game.gateOpen());
    }
    // The right answer has opened a page, which covers the title until it is closed.
    game.closePage();
    game.reachChoice();
    for (const std::string child : {"girl", "boy", "afro"}) {
        game.pickChild(child);
        ASSERT_TRUE(sight::picture(child + "Foto"));
        game.tapOn("carbut");
        game.wait(1.5);
    }
    game.tapOn("home");
    game.reachTitle();
}

class Walk : public testing::TestWithParam<bool> {};

TEST_P(Walk, ThroughTitleGateAndFoldersGivesTheSameRunWhenReplayed) {
    const bool promotion = GetParam();
    std::string script;
    std::vector<platform::Line> lines;
    {
        // The inner block ends the first game before the second is built; only the script and the
        // lines are kept.
        MenuRig game({.promotion = promotion});
        walk(game);
        script = game.script();
        lines = game.device().lines();
    }

    MenuRig again({.promotion = promotion});
    std::ostringstream output;
    replay::Runner(again.device(), runtime(), output).play(replay::parseScript(script));
    EXPECT_EQ(again.device().lines(), lines);
    EXPECT_EQ(Setup::currentScene(), "first");
    EXPECT_THAT(again.lines("missing"), IsEmpty());
    if (promotion) {
        // Each child adds three events, and the title adds Start again at the end: 2 + 3 * 3 + 1 =
        // 12.
        EXPECT_THAT(again.events(),
                    ElementsAre("Start", "Char_selection",                              //
                                "Character girl", "Scene_selection", "Char_selection",  //
                                "Character boy", "Scene_selection", "Char_selection",   //
                                "Character afro", "Scene_selection", "Char_selection",  //
                                "Start"));
    } else {
        EXPECT_THAT(again.events(), IsEmpty());
    }
}

// The edition's name replaces the bare true or false in the test's name.
INSTANTIATE_TEST_SUITE_P(Editions, Walk, testing::Bool(),
                         [](const auto& info) { return info.param ? "Promotion" : "BackKey"; });

}  // namespace
}  // namespace game
