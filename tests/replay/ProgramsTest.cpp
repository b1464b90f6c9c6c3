// The built programs, run as their users run them.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "platform/Files.h"
#include "platform/Folders.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Each test gets a scratch folder of its own, and everything the programs read or write by a
// relative name lands there. Every run overwrites the files "out" and "err", so a test has to read
// them before it runs the next program.
class ProgramsTest : public testing::Test {
protected:
    /// Runs one of the programs in the scratch folder, without a display unless `settings` of the
    /// environment name one. Gives its exit status.
    int run(const std::string& command, const std::string& settings = "") {
        // The settings follow the -u options, so a variable such as DISPLAY is first removed and
        // then set afresh for this one run. The cd makes names like "script" and "absent" resolve
        // in the scratch folder.
        const std::string line = "cd '" + folder_.path() +
                                 "' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR"
                                 " -u SDL_VIDEODRIVER " +
                                 settings + " '" GETWELL_BIN_DIR "'/" + command + " >out 2>err";
        // std::system gives a wait status, not an exit status. A shell that was itself ended by a
        // signal counts as -1, which no test expects.
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The temporary stream is closed at the end of its statement, so the whole script is on disk
    // before the tool opens it.
    int replay(const std::string& script, const std::string& options = "") {
        std::ofstream(folder_.path() + "/script") << script;
        return run("getwell-replay " + options + " script");
    }

    std::string file(const std::string& name) const {
        return platform::readFile(folder_.path() + "/" + name).value();
    }

private:
    platform::TemporaryFolder folder_;
};

// The text ends in a newline, so a test can append further script lines directly.
constexpr const char* kToTheMenu = R"(
    until 10 trace scene first
    wait 2
    tap 207 360
    until 2 trace scene menu
    wait 1
)";

TEST_F(ProgramsTest, ABadOptionEarnsTheUsageAndAFailure) {
    for (const char* command :
         {"getwell --loud", "getwell --screen 640", "getwell --screen 0x0",
          "getwell-promo --screen 640x960x2", "getwell --app-dir absent", "getwell-replay",
          "getwell-replay absent", "getwell-replay --edition gold /dev/null"}) {
        // Status 2 stands for a command line or file that cannot be used. Giving /dev/null as the
        // script leaves the edition as the only mistake in the last command.
        EXPECT_EQ(run(command), 2) << command;
        EXPECT_THAT(file("err"), HasSubstr("Usage:")) << command;
    }
    // Help that was asked for is a success and goes to the standard output, while usage after a
    // mistake goes to the error output.
    EXPECT_EQ(run("getwell --help"), 0);
    EXPECT_THAT(file("out"), AllOf(HasSubstr("--fullscreen"), Not(HasSubstr("--check-options"))));

    // What ./play asks before it starts the game, to answer a mistake with its own usage.
    EXPECT_EQ(run("getwell-promo --check-options --screen 640x960 --fullscreen"), 0);
    // Joining both outputs checks in one step that neither holds a word.
    EXPECT_EQ(file("out") + file("err"), "");
    EXPECT_EQ(run("getwell --check-options --screen big"), 2);
    EXPECT_THAT(file("err"), AllOf(HasSubstr("--screen"), HasSubstr("Usage:")));
}

TEST_F(ProgramsTest, AMistakeIsToldInPlainWordsBeforeTheUsage) {
    const struct {
        const char* command;
        const char* told;
    } kMistakes[] = {
        {"getwell --loud", "The following argument was not expected: --loud"},
        {"getwell-promo stray", "The following argument was not expected: stray"},
        {"getwell --screen big", "--screen: big is not a size like 640x960"},
        {"getwell --check-options --screen big", "--screen: big is not a size like 640x960"},
        {"getwell --app-dir absent", "--app-dir: Directory does not exist: absent"},
        {"getwell-promo --screen", "--screen needs a value: WxH"},
        {"getwell --app-dir", "--app-dir needs a value: DIR"},
        {"getwell-replay", "SCRIPT is required"},
        {"getwell-replay --edition gold /dev/null", "--edition: gold not in {back-key,promotion}"},
        {"getwell-replay /dev/null --edition", "--edition needs a value: back-key|promotion"},
        {"getwell-replay /dev/null --seed", "--seed needs a value: N"},
    };
    for (const auto& mistake : kMistakes) {
        EXPECT_EQ(run(mistake.command), 2) << mistake.command;
        const std::string err = file("err");
        // Only the first line must match in full. If there is no newline, find gives npos and the
        // whole text is compared, so the message is still shown on a failure.
        EXPECT_EQ(err.substr(0, err.find('\n')), mistake.told) << mistake.command;
        // The leading newline requires the usage to start a line of its own after the complaint.
        EXPECT_THAT(err, HasSubstr("\nUsage:")) << mistake.command;
    }
}

TEST_F(ProgramsTest, TheReplayToolsStatusTellsWhatWentWrong) {
    // Status 1 means that the script was sound but an expected line never came; status 2 means
    // that the script or an output file could not be used.
    EXPECT_EQ(replay("wait 1\nuntil 1 no such line"), 1);
    EXPECT_THAT(file("err"), HasSubstr("line 2"));

    EXPECT_EQ(replay("wait 1\n\ndance"), 2);
    EXPECT_THAT(file("err"), HasSubstr("line 3"));
    EXPECT_EQ(file("out"), "");

    EXPECT_EQ(replay("wait 0.1", "--wav absent/sound.wav"), 2);
}

TEST_F(ProgramsTest, ScriptsReachBothEditionsOnAnyScreen) {
    // The first part ends at the menu; the added lines press back and allow two seconds for the
    // title scene to return.
    const std::string andBack = std::string(kToTheMenu) + "back\nuntil 2 trace scene first";

    EXPECT_EQ(replay(andBack, "--screen 1080x2400"), 0) << file("err");
    EXPECT_THAT(file("out"), Not(HasSubstr("logevent")));

    // Here the back key does not lead to the title in time, so the last line of the script fails
    // with status 1. Finding "scene menu" in the output proves that the script got as far as the
    // menu.
    EXPECT_EQ(replay(andBack, "--screen 768x1024 --edition promotion"), 1);
    EXPECT_THAT(file("out"), AllOf(HasSubstr("scene menu"), HasSubstr("logevent")));
}

TEST_F(ProgramsTest, ASeedAndAScriptGiveTheSameLinesPicturesAndSound) {
    // The parental gate's question is a matter of chance.
    const auto outcome = [this](const std::string& seed) {
        // The result strings together the traced lines, the bytes of the picture and the bytes of
        // the sound, so a difference in any of them shows.
        EXPECT_EQ(replay("until 10 scene first\nwait 1\ntap 320 48\nwait 1\nshot gate.png",
                         "--screen 320x480 --wav sound.wav --seed " + seed),
                  0);
        return file("out") + file("gate.png") + file("sound.wav");
    };
    const std::string first = outcome("1");
    // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
    EXPECT_TRUE(outcome("1") == first);
    // Two other seeds are tried because a single one could draw the same question by chance.
    EXPECT_TRUE(outcome("2") != first || outcome("3") != first);
}

TEST_F(ProgramsTest, WithoutADisplayTheGameSaysSoAndFails) {
    // None at all, and one named where there is none.
    for (const char* settings : {"", "DISPLAY=:4095"}) {
        // The empty settings leave DISPLAY unset; the other value names a display that is expected
        // not to exist. Both must end in the same single line.
        EXPECT_EQ(run("getwell", settings), 1) << settings;
        // The one line, and no word from the libraries that looked for a display in vain.
        EXPECT_EQ(file("err"),
                  GETWELL_BIN_DIR "/getwell: there is no display to open a window on\n")
            << settings;
    }
}

}  // namespace
