// getwell-replay: plays the whole game from a script, without a window and on a virtual clock.

#include <fstream>
#include <iostream>

#include "app/BackKeyEdition.h"
#include "app/Main.h"
#include "app/programs/CommandLine.h"
#include "app/promotion/PromotionEdition.h"
#include "engine/Runtime.h"
#include "platform/DeviceError.h"
#include "replay/Runner.h"

namespace {

// Shown below the options in the help. Nothing ties it to the table of forms in Script.cpp or to
// the values of Failure::Kind, so a change there must be repeated here.
constexpr const char* kCommands = R"(A script has one command a line; # starts a comment.
Points are in the 384 x 512 design area.
  wait S                let S seconds pass
  down F X Y, up F      finger F lands, lifts; then one frame passes
  move F X Y [S]        finger F glides there in S seconds (default: one frame)
  tap X Y               down, 0.1 s, up
  back                  the Back key
  deactivate, activate  the game goes to the background, comes back
  until S TEXT          go on until a line since the last match contains TEXT; fail after S seconds
  shot FILE             write the screen as PNG
Each event is printed as SECONDS KIND TEXT, KIND being sound, loop, stop, trace, missing or exit.
The exit status is 0, or 1 for a failed until, or 2 for a bad script.)";

// Any name but "promotion" gives the back-key edition; the check on --edition in main is what
// turns away misspelt names.
std::unique_ptr<game::Edition> makeEdition(const std::string& name) {
    if (name == "promotion") return std::make_unique<game::PromotionEdition>();
    return std::make_unique<game::BackKeyEdition>();
}

// The order of construction matters: the game uses the runtime and the edition, so it is built
// after them and destroyed before them. Lines the device records while the game is being built are
// not lost, because the runner prints them when it is made. The runner is a temporary that ends
// with its statement, so what happens while the game is torn down is not printed.
void playGame(platform::Headless& device, const std::string& editionName,
              const replay::Script& script) {
    engine::Runtime runtime(device.platform());
    const auto edition = makeEdition(editionName);
    const game::Main main(runtime, *edition);
    replay::Runner(device, runtime, std::cout).play(script);
}

/// Read as a stream, since it may be a pipe.
std::string textOf(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw platform::DeviceError("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The device is made outside the try block, so that the sound up to a failed command is still
// saved. The script is parsed before playGame begins, so a bad line is reported without starting
// the game.
int replayFile(const std::string& path, const std::string& edition,
               const platform::Headless::Options& options) {
    platform::Headless device(options);
    int status = 0;
    try {
        playGame(device, edition, replay::parseScript(textOf(path)));
    } catch (const replay::Failure& failure) {
        std::cerr << path << ": " << failure.what() << '\n';
        status = static_cast<int>(failure.kind());
    }
    // The message dereferences wavFile, so this relies on saveWav failing only when a file was
    // asked for.
    if (!device.saveWav()) throw platform::DeviceError("cannot write " + *options.wavFile);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // These are the starting values; --seed and --wav write straight into this struct when the
    // command line is read.
    platform::Headless::Options device{.realHttp = true, .realWebView = true};
    std::string edition = "back-key";
    std::string script;

    game::CommandLine options("Plays Get Well Soon from a script, without a window.");
    options.add_option("--edition", edition, "The edition to play")
        ->check(CLI::IsMember({"back-key", "promotion"}))
        ->option_text("back-key|promotion");
    options.add_option("--seed", device.seed, "Where chance starts from")->option_text("N");
    options.add_option("--wav", device.wavFile, "Record the sound")->option_text("FILE");
    options.add_option("SCRIPT", script, "The script")->required()->check(CLI::ExistingFile);
    options.footer(kCommands);
    // A status here means that the program should end now, before any device is made.
    if (const auto status = options.read(argc, argv)) return *status;

    try {
        // By default nothing is stored from earlier runs, so that each is like the first.
        const platform::TemporaryFolder emptyStorage;
        if (options.screen) device.screen = {options.screen->width, options.screen->height};
        device.appDir = options.appDir;
        // The temporary folder must outlive replayFile, which may be using its path until the game
        // has ended.
        device.storageDir = options.storageDir.value_or(emptyStorage.path());
        return replayFile(script, edition, device);
    } catch (const platform::DeviceError& error) {
        std::cerr << options.get_name() << ": " << error.what() << '\n';
        // Only device errors end here, with the same status as a wrong command line. A failed
        // script has already become a status in replayFile.
        return game::CommandLine::kBadUsage;
    }
}
