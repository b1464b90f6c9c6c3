/*
 * Plays short scripts through a Runner on a headless device and checks the touches, output, clock
 * and errors that result. A fixture puts one touchable pad over the stage, which records touches,
 * traces keys and exits the runtime on deactivation. Scripts are parsed in full before they are
 * played, and both kinds of failure come back as a status and a message. Time is the device's own,
 * so it can be compared with exact counts of frames at 60 a second.
 */
#include "replay/Runner.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/Runtime.h"
#include "engine/display/Quad.h"
#include "platform/Files.h"
#include "platform/Folders.h"

namespace replay {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// A stand-in for the game that traces what reaches it.
class RunnerTest : public testing::Test {
protected:
    // The members below are already built when this body runs. The listeners are attached before
    // the runtime starts, so nothing can reach the pad unheard.
    RunnerTest() {
        auto& pad = runtime.stage().add<engine::Quad>(engine::Rect{0, 0, 640, 960}, 0xFF0000);
        pad.onTouch(pad, [this](const engine::Touch& touch) { note(touch); });
        runtime.keyDown.listen(pad, [](engine::KeyEvent&) { engine::trace("key"); });
        runtime.deactivated.listen(pad, [this] { runtime.exit(); });
        runtime.start();
    }

    // Rounding to whole stage units lets the touches be compared exactly.
    void note(const engine::Touch& touch) {
        const engine::Vec2 at = touch.in(runtime.stage());
        touches.emplace_back(std::lround(at.x), std::lround(at.y));
    }

    /// The exit status that the script earns, and the complaint.
    std::string play(const std::string& script) {
        try {
            runner.play(parseScript(script));
            return "0";
        } catch (const Failure& failure) {
            return std::to_string(static_cast<int>(failure.kind())) + " " + failure.what();
        }
    }

    // The order of these members matters: the runtime is built from the device's platform, and the
    // runner from device, runtime and output.
    platform::Headless device;
    engine::Runtime runtime{device.platform()};
    std::ostringstream output;
    Runner runner{device, runtime, output};
    std::vector<std::pair<long, long>> touches;
};

TEST_F(RunnerTest, ABadLineIsNamedBeforeAnythingIsPlayed) {
    for (const std::string bad :
         {"jump", "wait", "wait soon", "wait -1", "wait inf", "wait 1s", "wait 1 2", "tap 1",
          "down 1.5 0 0", "up -1", "move 1 0 nan", "move 1 0 0 1 1", "back 1", "until 5", "shot"}) {
        // A comment, an empty line and an indented comment come first and all count, which puts
        // the bad line at 4.
        EXPECT_THAT(play("wait 1 # fine\r\n\n  # a comment\n" + bad), StartsWith("2 line 4: "))
            << bad;
    }
    // The good "wait 1" has not run either, since parsing throws before play begins.
    EXPECT_EQ(device.now(), 0);
}

TEST_F(RunnerTest, AFingerGlidesByOneMoveAFrame) {
    EXPECT_EQ(play("down 3 192 256\n move 3 222 256 0.05\n move 3 32 16\n up 3"), "0");

    using P = std::pair<long, long>;
    // A script point maps to (x - 192) * 2 + 320 and (y - 256) * 2 + 480 here, so 222 becomes 380.
    // The 0.05 seconds make three moves of 20 units; the move without a time takes one frame, and
    // the finger lifts where it last was.
    EXPECT_THAT(touches,
                ElementsAre(P{320, 480}, P{340, 480}, P{360, 480}, P{380, 480}, P{0, 0}, P{0, 0}));
    // One down, three moves, one move and one up make six frames.
    EXPECT_NEAR(device.now(), 6 / 60.0, 1e-9);
}

TEST_F(RunnerTest, EachLineSatisfiesOneUntil) {
    // Both keys are traced before the first until, so each until takes one existing line and no
    // time passes.
    EXPECT_EQ(play("wait 1\nback\nback\nuntil 0 trace key\nuntil 5 key"), "0");
    EXPECT_EQ(output.str(), "1.000 trace key\n1.017 trace key\n");

    // Both lines are used up, so this waits its full two seconds: 1 + 2/60 + 2 gives the time
    // below.
    EXPECT_THAT(play("\nuntil 2 key"), StartsWith("1 line 2: "));
    EXPECT_NEAR(device.now(), 3 + 2 / 60.0, 1e-9);
}

TEST_F(RunnerTest, NothingHappensAfterTheGameHasExited) {
    // The exit at 0.5 seconds stops the later steps from adding output, yet the last until still
    // finds the exit line traced before it.
    EXPECT_EQ(play("wait 0.5\ndeactivate\nwait 9\nback\nmove 1 0 0 9\nuntil 1 exit"), "0");
    EXPECT_EQ(output.str(), "0.500 exit\n");
    EXPECT_THAT(play("until 9 key"), StartsWith("1 line 1: "));
}

TEST_F(RunnerTest, AShotIsWrittenOrTheScriptFails) {
    const platform::TemporaryFolder folder;
    // The space in the name checks that the rest of the line is taken as one path.
    EXPECT_EQ(play("shot " + folder.path() + "/a b.png"), "0");
    EXPECT_THAT(platform::readFile(folder.path() + "/a b.png").value(), StartsWith("\x89PNG"));
    EXPECT_THAT(play("shot " + folder.path() + "/absent/a.png"), StartsWith("2 line 1: "));
}

TEST(ToScreenTest, TheDesignAreaIsCentredOnScreensOfAnyShape) {
    // The scale is the smaller of 600/320 and 800/480, here 5/3. Then (12 - 192) * 5/3 + 300 is 0,
    // and so is (16 - 256) * 5/3 + 400.
    const engine::Vec2 tablet = toScreen({12, 16}, {600, 800});
    EXPECT_NEAR(tablet.x, 0, 1e-9);
    EXPECT_NEAR(tablet.y, 0, 1e-9);

    // Here the width decides: 1080/320 is 3.375, so (352 - 192) * 3.375 + 540 is 1080, and y = 256
    // falls on the middle of the screen.
    const engine::Vec2 phone = toScreen({352, 256}, {1080, 2400});
    EXPECT_NEAR(phone.x, 1080, 1e-9);
    EXPECT_NEAR(phone.y, 1200, 1e-9);
}

}  // namespace
}  // namespace replay
