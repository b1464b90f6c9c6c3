/*
 * Runs the whole game on a headless device and checks its start-up, its choice of settings and its
 * behaviour in the background. Each test prepares an application folder where it needs one, starts
 * a MenuRig on it and drives that by waiting, tapping and switching between background and
 * foreground. What a setup file says, or that it is missing or malformed, decides whether the game
 * exits, sleeps or pauses.
 */
#include <gmock/gmock.h>

#include "app/splash/PreloaderMc.h"
#include "game/core/SetupProxy.h"
#include "game/core/SoundManager.h"
#include "game/parents/Log.h"
#include "game/parents/Pause.h"
#include "support/AppFolder.h"
#include "support/MenuRig.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kMusic = "Doctor_muzikike";

TEST(Main, CoversTheScreenWithTheSplashUntilTheTitleIsThere) {
    for (const platform::Screen screen : {platform::Screen{768, 1024}, {1080, 2400}}) {
        MenuRig game({.screen = screen});
        // Two opposite corners are enough to prove that a rectangle covers the screen; the growth
        // by 0.01 allows for rounding.
        const Rect splash = sight::one<PreloaderMc>()->bounds().grown(0.01);
        EXPECT_TRUE(splash.contains({}) && splash.contains(runtime().screenSize()));
        EXPECT_EQ(runtime().frameRate(), 40);
        game.reachTitle();
        EXPECT_FALSE(sight::one<PreloaderMc>());
        EXPECT_EQ(runtime().frameRate(), 60);
    }
}

TEST(Main, PlaysTheSplashToItsEndWhileThereIsNoGame) {
    const AppFolder folder;
    // Without the stage list the title never replaces the splash, so its frames can be watched to
    // the last.
    std::filesystem::remove(folder / "stages.xml");
    MenuRig game({.appDir = folder.path()});
    // The frames must ascend, because the wait below only goes forward. Neighbours such as 8 and
    // 9, or 79 and 80, pin down the very frame at which the face changes.
    const std::pair<int, const char*> kFaces[] = {
        {8, "ahead"},      {9, "left"},      {66, "surprised"},
        {79, "surprised"}, {80, "squeezed"}, {138, "laughing"},
    };
    for (const auto& cue : kFaces) {
        ASSERT_TRUE(
            game.waitUntil([&] { return sight::one<PreloaderMc>()->currentFrame() == cue.first; }));
        EXPECT_TRUE(sight::picture(std::string("splash/face_") + cue.second)) << cue.first;
    }
    // Frame 138 comes 137 steps after frame 1, which at 40 frames a second is 3.425 seconds. The
    // tolerance is a little more than one frame of 0.025 seconds.
    EXPECT_NEAR(game.now(), 137 / 40.0, 0.03);
    game.wait(1);
    // A second later the splash still holds its last frame and has not begun again.
    EXPECT_EQ(sight::one<PreloaderMc>()->currentFrame(), 138);
}

TEST(Main, TakesAMalformedSetupFileForAMissingOne) {
    struct Case {
        bool withFallback;
        std::vector<std::string> trace;
        bool exitsInTheBackground;
    };
    const Case kCases[] = {
        {true,
         {"setup.xml is not well-formed XML: Start-end tags mismatch on line 3",
          "taking the settings of test/setup.xml instead"},
         false},
        {false,
         {"setup.xml is not well-formed XML: Start-end tags mismatch on line 3",
          "fail test/setup.xml cannot be read", "starting with no settings"},
         true},
    };
    for (const Case& setup : kCases) {
        SCOPED_TRACE(setup.withFallback);
        const AppFolder folder;
        folder.write("setup.xml", "<data>\n  <target>amazon</target>\n  <minibanner>x</data>");
        if (setup.withFallback) std::filesystem::copy(GETWELL_APP_DIR "/test", folder / "test");
        MenuRig game({.appDir = folder.path()});
        game.reachTitle();
        auto trace = game.lines("trace");
        // Keeps only the lines about the setup file or the settings, so that other traces cannot
        // upset the exact comparison.
        std::erase_if(trace, [](const std::string& line) {
            return line.find("setup.xml") == std::string::npos &&
                   line.find("settings") == std::string::npos;
        });
        EXPECT_EQ(trace, setup.trace);
        // The value is that of the fallback file, or none at all, but not the amazon of the broken
        // file.
        EXPECT_EQ(SetupProxy::getString("target"),
                  setup.withFallback ? std::optional<std::string>("ios") : std::nullopt);
        game.deactivate();
        EXPECT_EQ(runtime().exited(), setup.exitsInTheBackground);
    }
}

TEST(Main, StaysOnTheSplashWithoutTheStageList) {
    const AppFolder folder;
    std::filesystem::remove(folder / "stages.xml");
    MenuRig game({.appDir = folder.path()});
    game.wait(5);
    EXPECT_TRUE(sight::one<PreloaderMc>());
    EXPECT_THAT(game.lines("trace"), Contains("errorAction stages.xml cannot be read"));
}

TEST(Main, ExitsInTheBackgroundWithTheShippedSetupAndWithNone) {
    const AppFolder bare;
    // The second folder has no setup file, and the game must exit from it just as it does with the
    // shipped one.
    for (const std::string& appDir : {std::string(GETWELL_APP_DIR), bare.path().string()}) {
        MenuRig game({.appDir = appDir});
        game.reachTitle();
        game.deactivate();
        EXPECT_TRUE(runtime().exited());
        EXPECT_EQ(Log::text(), SetupProxy::loaded() ? "------ google " : "------ null");
    }
}

TEST(Main, SleepsInTheBackgroundWithTheFallbackSetup) {
    const AppFolder folder;
    std::filesystem::copy(GETWELL_APP_DIR "/test", folder / "test");
    MenuRig game({.appDir = folder.path()});
    game.reachTitle();
    game.deactivate();
    // All three must be false: the game has not exited, but neither runs nor draws.
    EXPECT_FALSE(runtime().exited() || runtime().running() || runtime().drawing());

    // With the loop stopped by hand, the music can sound again only if the activation starts it.
    SoundManager::stopLoop(kMusic);
    game.activate();
    EXPECT_TRUE(runtime().running() && runtime().drawing());
    EXPECT_THAT(game.device().soundingLoops(), Contains(kMusic));
}

TEST(Main, PausesForAmazonUntilTheOverlayIsTapped) {
    const AppFolder folder;
    folder.write("setup.xml", "<data><target>amazon</target></data>");
    MenuRig game({.appDir = folder.path()});
    game.reachTitle();

    // The second round has the parents' gate open beneath the overlay. The tap that ends the pause
    // must leave the gate as it was.
    for (const bool overTheGate : {false, true}) {
        if (overTheGate) game.tapOn("for_parents");
        game.deactivate();
        game.activate();
        EXPECT_EQ(sight::all<Pause>().size(), 1u);
        // The engine stands still but goes on drawing, so the overlay can be seen.
        EXPECT_TRUE(!runtime().running() && runtime().drawing());
        EXPECT_EQ(game.device().gainOf(kMusic), 0);

        game.tap({40, 490});
        EXPECT_FALSE(sight::one<Pause>());
        EXPECT_TRUE(runtime().running());
        EXPECT_EQ(game.device().gainOf(kMusic), 1);
        EXPECT_EQ(game.gateOpen(), overTheGate);
    }
    // The gate is still open from the second round and must be answered before the child can be
    // chosen.
    game.tap(game.gateAnswer(false));
    game.reachChoice();
    EXPECT_EQ(Setup::currentScene(), "char");
}

}  // namespace
}  // namespace game
