/*
 * Damages one file of the game at a time and checks that the game names it in its log, plays on as
 * far as it can and still quits. Each case builds an application folder with the damaged copy and
 * links to the real files for the rest. Every combination of a file and a kind of damage is a test
 * of its own.
 */
#include <gmock/gmock.h>

#include "TempFolder.h"
#include "game/core/Game.h"
#include "game/core/Setup.h"
#include "platform/Files.h"
#include "play/Treatments.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// stopsStartUp marks the files without which no scene is ever opened.
struct Victim {
    const char* name;
    const char* path;
    bool stopsStartUp;
};

// A plain function pointer is enough, as the lambdas below capture nothing, and it lets the table
// be constexpr.
struct Damage {
    const char* name;
    std::string (*apply)(std::string bytes);
};

constexpr Victim kVictims[] = {
    {"Setup", "setup.xml", false},
    {"StageList", "stages.xml", true},
    {"Skeletons", "assets/swf/exp.png", true},
    {"ShellAtlas", "assets/textures/1x/shell/shell.atlas", false},
    {"MenuAtlas", "assets/textures/1x/menu/children_backs.atlas", false},
    {"ToolsAtlas", "assets/textures/1x/common/tools.atlas", false},
    {"ChildAtlas", "assets/textures/1x/child1/children_parts1.atlas", false},
    {"Sound", "assets/audio/P_fonas.wav", false},
};

constexpr Damage kDamages[] = {
    {"Empty", [](std::string) { return std::string(); }},
    {"CutShort", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"Altered",
     [](std::string bytes) {
         // Hits the bytes 1, 14, 27 and so on; the first byte and the length stay as they were.
         for (std::size_t i = 1; i < bytes.size(); i += 13) bytes[i] = '<';
         return bytes;
     }},
};

class DamagedFile : public testing::TestWithParam<std::tuple<Victim, Damage>> {};

TEST_P(DamagedFile, IsNamedInTheLogAndNeverCrashesOrHangsTheGame) {
    const auto [victim, damage] = GetParam();
    const TempFolder app;
    const fs::path real = GETWELL_APP_DIR;
    // The damaged copy must be there before the links are made, because the loop below skips what
    // exists.
    app.write(victim.path, damage.apply(platform::readFile(real / victim.path).value()));
    for (const auto& entry : fs::recursive_directory_iterator(real)) {
        const fs::path link = app.path() / entry.path().lexically_relative(real);
        if (fs::exists(link)) continue;
        // Folders are made anew and only files are linked, so nothing is written into the real
        // folder. The iterator names a folder before its contents, so the parent of each link is
        // there.
        entry.is_directory() ? void(fs::create_directory(link)) : fs::create_symlink(entry, link);
    }

    Player player({.appDir = app.path()});
    player.wait(2);
    EXPECT_EQ(Setup::currentScene().empty(), victim.stopsStartUp);
    // Runs not even once if the damage has stopped the start.
    for (int stage = 0; stage < std::ssize(kTreatments) && !victim.stopsStartUp; ++stage) {
        // Its picture may be gone, so each stage is opened directly, and played as far as it goes.
        Game::newScene("child", stage);
        const double end = player.now() + 15;
        // Gives up after 15 seconds on the game's clock, as a stage with a damaged file may never
        // be healed.
        player.treatUntil(*kTreatments[stage], [&] { return player.now() > end; });
        player.back();
        player.wait(2);
        // Whatever state the treatment was left in, going back must lead out of the stage.
        EXPECT_FALSE(player.inStage());
    }
    EXPECT_THAT(player.lines("trace"), Contains(HasSubstr(victim.path)));

    // Even a game that never got past its start must obey this.
    player.device().push({platform::Event::Kind::Quit});
    player.wait(0.1);
    EXPECT_TRUE(runtime().exited());
}

// Eight files and three kinds of damage make 24 tests, with names such as SetupEmpty.
INSTANTIATE_TEST_SUITE_P(Files, DamagedFile,
                         testing::Combine(testing::ValuesIn(kVictims), testing::ValuesIn(kDamages)),
                         [](const testing::TestParamInfo<DamagedFile::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace game
