/*
 * Plays whole visits to the splinters stage through a scripted Player and checks what surrounds
 * the treatment: the timed end sequence, the logged trace, the backdrop, the way out and the
 * loaded atlases. Each test enters the stage first, which calls on Scene::childScene rely on, then
 * acts by taps, drags or a direct showFinal(). Time moves on with wait and waitUntil, after which
 * results are read from the scene, the sounding loops or the logged lines.
 */
#include "game/table/ChildScene.h"

#include <gmock/gmock.h>

#include "engine/assets/AssetManager.h"
#include "engine/effects/Emitter.h"
#include "game/core/Preloader.h"
#include "game/core/Scene.h"
#include "game/patient/CursorMovement.h"
#include "game/stages/splinters/SprayDrag.h"
#include "game/table/FinalPopup.h"
#include "play/Treatments.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(EndSequence, AppliesItsStepsOnTimeAndLeavesOnce) {
    Player player({.promotion = true});
    ASSERT_TRUE(player.enter("girl", kSplinters));
    const double start = player.now();
    // Times count from start, not from the previous step: 1.2 for the emitter means about 0.2 s
    // after the popup at 1.01. A wait that gives up yields -1, which lies outside each expected
    // range.
    const auto secondsUntil = [&](const std::function<bool()>& happened) {
        return player.waitUntil(happened) ? player.now() - start : -1;
    };

    Scene::childScene->showFinal();
    EXPECT_EQ(player.timesHeard("P_plojimai"), 1);
    EXPECT_NEAR(secondsUntil([] { return !!sight::one<FinalPopup>(); }), 1.01, 0.05);
    EXPECT_THAT(player.lines("trace"), Contains(HasSubstr("scene_splinters finish")));
    EXPECT_NEAR(secondsUntil([] { return !!sight::one<Emitter>(); }), 1.2, 0.05);
    // If hand_1 were already gone, this wait would end near 1.2 and miss 3.15, so the check also
    // proves the hand was still there.
    EXPECT_NEAR(secondsUntil([] { return !sight::picture("hand_1"); }), 3.15, 0.1);
    EXPECT_NEAR(secondsUntil([] { return !!sight::one<Preloader>(); }), 6, 0.05);
    EXPECT_TRUE(player.waitUntil([&] { return player.atFolder(); }));
}

TEST(StageEvents, TellOfAFinishOnlyIfTheChildWasHealed) {
    Player player({.promotion = true});
    ASSERT_TRUE(player.enter("girl", kSplinters));
    ASSERT_TRUE(player.tap("exit"));
    ASSERT_TRUE(player.waitUntil([&] { return player.atFolder(); }));
    const auto trace = player.lines("trace");
    // The last three lines must match in order, so a finish line logged among or after them fails
    // the test.
    EXPECT_THAT(std::vector(trace.end() - 3, trace.end()),
                ElementsAre("[LOG] logevent Game_splinters ", "scene menu",
                            "[LOG] logevent Scene_selection "));
}

TEST(Backdrop, SlidesWithTheTiltAndStillFillsEveryScreen) {
    for (const platform::Screen screen : {platform::Screen{768, 1024}, {1080, 2400}}) {
        Player player({.screen = screen});
        ASSERT_TRUE(player.enter("girl", kSplinters));
        for (int i = 0; i < 30; ++i) {
            player.device().push({.kind = platform::Event::Kind::Tilt, .x = 1});
            player.wait(0.03);
        }
        const auto room = sight::picture("background3");
        EXPECT_NEAR(room->x, 10, 0.01);
        // Two opposite corners are enough for an upright rectangle; they are turned into the
        // picture's own coordinates first.
        for (const Vec2 corner : {Vec2{}, runtime().stageSize()}) {
            EXPECT_TRUE(room->covers(room->fromStage(corner))) << screen.width;
        }
    }
}

TEST(Leaving, IsCleanInTheMiddleOfADragAndOfTheEndSequence) {
    const std::function<void(Player&)> moments[] = {
        [](Player& player) {
            ASSERT_TRUE(player.treatUntil(kSplinters, [] { return !!sight::one<SprayDrag>(); }));
            const auto spray = sight::one<SprayDrag>();
            ASSERT_TRUE(player.pickUp(spray.get(), 1));
            player.aim(*spray, sight::centerOf(*sight::picture("hand_zoom")), 1);
            ASSERT_THAT(player.device().soundingLoops(), Contains("P_purskiklis"));
        },
        [](Player& player) {
            // By the times checked in EndSequence, 2 s falls after the emitter at 1.2 and before
            // the hand goes at 3.15.
            player.down(1, {192, 100});
            Scene::childScene->showFinal();
            player.wait(2);
        },
    };
    const std::function<void(Player&)> exits[] = {
        [](Player& player) { ASSERT_TRUE(player.tap("exit")); },
        [](Player& player) {
            // One back already leaves the stage, as in AssetGroups, so the second must not start
            // another exit; the march count of one below checks that.
            player.back();
            player.back();
        },
    };

    Player player;
    for (const auto& reach : moments) {
        for (const auto& leave : exits) {
            ASSERT_TRUE(player.enter("boy", kSplinters));
            reach(player);
            player.device().clearLines();
            leave(player);
            // Finger 1 is still down from either moment, so its move and lift arrive after the
            // exit was asked for.
            player.glide(1, player.fingerAt(1) + Vec2{10, 10}, 1);
            player.up(1);
            player.wait(8);

            EXPECT_TRUE(player.atFolder());
            EXPECT_EQ(player.timesHeard("Bakterijos_preload_long"), 1);
            EXPECT_THAT(player.device().soundingLoops(), ElementsAre("Doctor_muzikike"));
            EXPECT_FALSE(CursorMovement::paused());
        }
    }
}

TEST(Leaving, LetsTheLoadingMarchPlayOnAndFadeOut) {
    constexpr std::string_view kMarch = "Bakterijos_preload_long";
    Player player;
    ASSERT_TRUE(player.enter("afro", kSplinters));
    player.wait(3);  // the march of the way in is over
    player.device().clearLines();
    ASSERT_TRUE(player.tap("exit"));
    ASSERT_TRUE(player.waitUntil([] { return !Scene::childScene; }));

    const auto gain = player.device().gainOf(std::string(kMarch));
    ASSERT_TRUE(gain) << "leaving the stage cut the march";
    EXPECT_GT(*gain, 0);
    player.wait(0.55);
    // A missing gain counts as 0 here, so the march may be silent or already gone, while the
    // absent stop line shows it was not cut off.
    EXPECT_NEAR(player.device().gainOf(std::string(kMarch)).value_or(0), 0, 1e-9);
    player.wait(2);
    EXPECT_THAT(player.lines("stop"), testing::Not(Contains(kMarch)));
    EXPECT_THAT(player.device().soundingLoops(), ElementsAre("Doctor_muzikike"));
}

TEST(AssetGroups, OnlyOneOfTheBigAtlasesIsLoadedAtATime) {
    const auto loaded = [] {
        std::vector<std::string> names{"children_backs", "children_parts1", "children_parts2",
                                       "children_parts3"};
        std::erase_if(names, [](const auto& name) { return !Game::assets().hasAtlas(name); });
        return names;
    };
    Player player;
    int number = 0;
    // The order of kCharacters matters: the first must load children_parts1, the second
    // children_parts2. A character beyond the third needs its atlas added to names above.
    for (const std::string_view character : kCharacters) {
        ASSERT_TRUE(player.enter(character, kSplinters));
        EXPECT_THAT(loaded(), ElementsAre("children_parts" + std::to_string(++number)));
        player.back();
        ASSERT_TRUE(player.waitUntil([&] { return player.atFolder(); }));
        EXPECT_THAT(loaded(), ElementsAre("children_backs"));
    }
}

}  // namespace
}  // namespace game
