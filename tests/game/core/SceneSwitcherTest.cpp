/*
 * Exercises scene changes from outside, by requesting scenes or tapping stage pictures and then
 * reading the trace, the sounding loops and the scenes on view. The first test sends a second
 * request soon after the first; the second picks stages that cannot open and checks that the
 * folder still works afterwards.
 */
#include <gmock/gmock.h>

#include "game/core/Game.h"
#include "game/core/Preloader.h"
#include "game/menu/FristScene.h"
#include "game/menu/HomeScene.h"
#include "game/table/ChildScene.h"
#include "play/Treatments.h"
#include "support/AppFolder.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::size_t scenesShown() {
    return sight::all<FristScene>().size() + sight::all<HomeScene>().size() +
           sight::all<ChildScene>().size();
}

TEST(SceneSwitcher, ARequestDuringASwitchEndsInThatSceneAloneAndUncovered) {
    constexpr std::string_view kScenes[] = {"first", "menu", "child"};
    Player player;
    player.wait(1);
    for (const std::string_view first : kScenes) {
        for (const std::string_view second : kScenes) {
            // With a gap of 0 the second request follows before any time has passed on the game's
            // clock.
            for (const double gap : {0.0, 0.1, 0.3}) {
                Game::newScene(first, 1);
                player.wait(gap);
                Game::newScene(second, 1);
                // waitUntil gives up after 2 seconds, so false means it never saw two scenes
                // together. The wait also lets the switch settle before the checks below.
                EXPECT_FALSE(player.waitUntil([] { return scenesShown() > 1; }, 2));
                EXPECT_EQ(player.lines("trace").back(), "scene " + std::string(second));
                EXPECT_EQ(sight::one<SceneSwitcher>()->children().size(), 1u);
                EXPECT_THAT(player.device().soundingLoops(),
                            ElementsAre(second == "child" ? "P_fonas" : "Doctor_muzikike"));
            }
        }
    }
    EXPECT_THAT(player.lines("missing"), IsEmpty());
}

TEST(SceneSwitcher, AStageThatCannotOpenLeavesTheFolderUsable) {
    const AppFolder app;
    app.write("stages.xml",
              R"(<data><stages><stage id="nose"/><stage id="splinters">></stage></stages></data>)");
    Player player({.appDir = app.path()});
    ASSERT_TRUE(player.enter("girl", kSplinters));
    player.back();
    player.wait(1);

    // The list above holds two stages: the id of the first is unknown to the game, and the second
    // picture asks for position 4, past the end of the list.
    const std::pair<const char*, const char*> cases[] = {
        {"scenne_pipette", "unknown stage 'nose'"},
        {"scenne_tooth", "no stage at position 4"},
    };
    for (const auto& [picture, complaint] : cases) {
        ASSERT_TRUE(player.tap(picture));
        player.wait(3);
        EXPECT_THAT(player.lines("trace"), Contains(HasSubstr(complaint)));
        EXPECT_THAT(player.device().soundingLoops(), ElementsAre("Doctor_muzikike"));
    }
    EXPECT_TRUE(player.enter("girl", kSplinters));
}

}  // namespace
}  // namespace game
