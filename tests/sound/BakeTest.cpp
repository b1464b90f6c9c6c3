// The bake program, run on small sources of its own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "sound/Wav.h"

namespace {

namespace fs = std::filesystem;

// Four quarter notes at 120 a minute last two seconds. This fills the sound of length=2 in the
// first test and overruns the length=1 in the second.
constexpr const char* kScore = "X:1\nT:Scale\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\nC D | E F |\n";

// Every test starts from a fresh folder with a mix and a score, adds its own test.recipe, and runs
// the real bake program on it. The results are read back from "out", the complaints from "log".
class SoundBake : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the name has to be a writable string and is only
        // valid as a folder afterwards.
        std::string name = fs::temp_directory_path() / "sound-bake-XXXXXX";
        ASSERT_TRUE(mkdtemp(name.data()));
        folder = name;
        write("mix.recipe", "mix trim=0 ceiling=-3\nclass plain lufs=-20\n");
        write("scale.abc", kScore);
    }

    void TearDown() override { fs::remove_all(folder); }

    void write(const std::string& file, const std::string& text) {
        std::ofstream(folder / file) << text;
    }

    // Assigning GETWELL_BAKE_CACHE for this command overrides any value inherited from the
    // environment. The source folder is given as ".", which is why messages name files like
    // ./scale.abc. Each run replaces the log.
    bool bake() {
        const std::string command = "cd '" + folder.string() +
                                    "' && GETWELL_BAKE_CACHE= '" GETWELL_BAKE_SOUND
                                    "' . out cache 2>log";
        return std::system(command.c_str()) == 0;
    }

    std::string log() {
        std::ifstream file(folder / "log");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::vector<float> samplesOf(const std::string& name) {
        return Wav(folder / "out" / (name + ".wav")).samples;
    }

    fs::path folder;
};

TEST_F(SoundBake, FollowsItsSourcesAndNothingElse) {
    const std::string tune =
        "sound tune class=plain length=2 loop\n"
        "  part scale.abc voice=1 on=marimba\n"
        "  noise band=900 gain=-9\n";
    write("test.recipe", tune + "sound tap class=plain length=0.3\n  strike wood pitch=F#4\n");
    ASSERT_TRUE(bake()) << log();
    ASSERT_TRUE(fs::exists(folder / "out/tap.wav"));
    const std::vector<float> first = samplesOf("tune");

    // Without the cache the tune has to be rendered again, so equal samples show that rendering is
    // repeatable.
    fs::remove_all(folder / "cache");
    write("test.recipe", tune);
    ASSERT_TRUE(bake()) << log();
    EXPECT_TRUE(samplesOf("tune") == first);
    // The tap has left the recipe, so its earlier output must go as well.
    EXPECT_FALSE(fs::exists(folder / "out/tap.wav"));

    std::string score = kScore;
    // Only the score changes and the cache stays, so a cached tune that ignored its score would be
    // caught here.
    write("scale.abc", score.replace(score.find("E F"), 3, "G A"));
    ASSERT_TRUE(bake()) << log();
    EXPECT_FALSE(samplesOf("tune") == first);
}

TEST_F(SoundBake, NamesTheFileAndLineOfAMistake) {
    // The added bar holds three quarters in 2/4 time, so the score as a whole is malformed.
    write("limping.abc", kScore + std::string("C D E | C D |\n"));
    const struct {
        const char* layer;
        const char* message;
    } cases[] = {
        {"strike wood pitch=400 gian=-3", "test.recipe:2: strike has no option 'gian'"},
        {"strike jelly pitch=400", "test.recipe:2: 'jelly' is none of: glass"},
        {"noise band=loud", "test.recipe:2: 'loud' is not a number"},
        {"noise band=900 shape=0", "test.recipe:2: this makes no sound"},
        {"noise band=900 for=3", "test.recipe:1: the sound is cut off"},
        {"part limping.abc voice=1 on=marimba", "test.recipe:2: abc2midi rejects ./limping.abc"},
        {"part scale.abc voice=1 on=marimba", "test.recipe:2: ./scale.abc lasts"},
        {"sound bad class=plain length=1", "test.recipe:2: bad is already in"},
    };
    for (const auto& [layer, message] : cases) {
        // Each case overwrites the recipe, so no mistake carries over. The last case has a second
        // sound line with the same name in place of a layer.
        write("test.recipe", std::string("sound bad class=plain length=1\n") + layer);
        EXPECT_FALSE(bake()) << layer;
        EXPECT_THAT(log(), testing::HasSubstr(message));
    }
}

}  // namespace
