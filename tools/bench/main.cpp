// getwell-bench: plays all five stages through the real renderer, and sets what they cost against
// two floors measured in the same run. docs/testing.md explains the figures.

#include <cstdlib>
#include <iostream>

#include "app/programs/CommandLine.h"
#include "bench/Probes.h"
#include "bench/TimedPlayer.h"
#include "play/Treatments.h"

namespace {

constexpr int kStarts = 7;

void print(const char* name, double value) {
    std::cout << name << ' ' << value << '\n';
}

// Characters are taken in turn, starting over when there are more treatments than characters. A
// stage that cannot be entered or healed throws, so no figures are printed for a game that was
// only partly played.
void playEveryStage(game::Player& player) {
    std::size_t child = 0;
    for (const game::Treatment* treatment : game::kTreatments) {
        const std::string_view character =
            game::kCharacters[child++ % std::size(game::kCharacters)];
        if (!player.enter(character, *treatment) || !player.heal(*treatment)) {
            throw std::runtime_error("the stage " + std::string(treatment->id) + " was not healed");
        }
    }
}

// The two probes alternate, so that a slow spell of the machine tends to touch both medians. They
// run before this process opens its own window.
void measure(const std::string& appDir) {
    bench::ProbeFigures bare, title;
    for (int i = 0; i < kStarts; ++i) {
        bench::measureProbe("bare", appDir, bare);
        bench::measureProbe("title", appDir, title);
    }

    platform::Desktop desktop(bench::windowOptions(appDir));
    bench::TimedRenderer renderer(desktop.platform().renderer);
    bench::TimedPlayer player(renderer, desktop.platform().audio, appDir);
    playEveryStage(player);

    std::cout.precision(4);
    print("frames", static_cast<double>(player.frames.count()));
    print("floor_layer_ms", player.floor.median());
    print("floor_window_ms", bare.milliseconds.median());
    print("floor_window_mib", bare.peakMiB.median());
    print("frame_median_ms", player.frames.median());
    print("frame_p99_ms", player.frames.quantile(0.99));
    print("start_ms", title.milliseconds.median());
    print("stage_load_ms", player.stageLoads.max());
    // Each ratio sets a time against a floor from the same run, which makes machines of different
    // speed comparable: a 3 ms frame over a 1.5 ms floor gives 2.
    print("frame_median_ratio", player.frames.median() / player.floor.median());
    print("frame_p99_ratio", player.frames.quantile(0.99) / player.floor.median());
    print("logic_median_ms", player.logic.median());
    print("draw_calls_max", player.drawCalls.max());
    print("start_ratio", title.milliseconds.median() / bare.milliseconds.median());
    print("stage_load_ratio", player.stageLoads.max() / bare.milliseconds.median());
    // Read after all stages were played, so that their memory counts. This is a difference in MiB,
    // not a ratio.
    print("memory_over_floor_mib", bench::peakMiB() - bare.peakMiB.median());
}

}  // namespace

int main(int argc, char** argv) {
    game::CommandLine options("Measures the game's speed and memory at 640x960.");
    // get_option throws for a name it does not know, so this list must match what CommandLine
    // defines.
    for (const char* unused : {"--screen", "--storage-dir"})
        options.remove_option(options.get_option(unused));
    std::string probe;
    options.add_option("--probe", probe)->group("");
    if (const auto status = options.read(argc, argv)) return *status;

    // A benchmark needs no audience.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The final 0 keeps a value the caller has already set. Both variables must be in place before
    // measure opens the desktop, since the libraries read them when they start.
    setenv("ALSOFT_DRIVERS", "null", 0);

    try {
        if (!probe.empty()) bench::runProbe(probe, options.appDir);
        measure(options.appDir);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "getwell-bench: " << error.what() << '\n';
        return 1;
    }
}
