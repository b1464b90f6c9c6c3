// getwell-soak: lets the masher play seed after seed, and tells how to replay each one that fails.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "play/Masher.h"

// A sanitizer's report ends in SIGABRT like a failed assertion, so that one handler serves both.
extern "C" const char* __asan_default_options() {
    // The sanitizer's runtime finds this function by its plain C name at start; in a build without
    // the sanitizer nothing calls it.
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

namespace {

namespace fs = std::filesystem;

constexpr platform::Screen kScreens[] = {{640, 960}, {768, 1024}, {1080, 2400}};
/// The shipped `target` would end the run at the first deactivation.
constexpr const char* kTargets[] = {"ios", "amazon"};
// Real seconds, not game time: alarm counts them for each child process.
constexpr unsigned kHangSeconds = 600;

void makeAppDir(const fs::path& folder, const std::string& target) {
    // Links left by an earlier run would make create_symlink fail. remove_all deletes the links
    // themselves and does not follow them into the real assets.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name : {"assets", "stages.xml"}) {
        fs::create_symlink(fs::path(GETWELL_APP_DIR) / name, folder / name);
    }
    std::ofstream(folder / "setup.xml") << "<data><target>" << target << "</target></data>\n";
}

// The seed alone decides the set-up, so a seed number is enough to repeat it. The remainders run
// through all 12 combinations of edition, screen and target in 12 seeds in a row. Seed 6, for
// example, gives the back-key edition, 640 by 960 and "amazon", since 6 / 2 % 2 is 1.
game::GameRig::Options optionsFor(std::uint64_t seed, const fs::path& folder) {
    return {.promotion = seed % 2 == 1,
            .screen = kScreens[seed % 3],
            .seed = seed,
            .appDir = folder / kTargets[seed / 2 % 2]};
}

// Global because a signal handler can capture nothing. It is set only while a seed is being
// played, since the function refers to locals of playSeed.
std::function<void(const std::string&)> reportFailure;

/// Plays one seed and writes its seconds of game time to `report`. Returns the exit status.
int playSeed(std::uint64_t seed, const fs::path& folder, int report) {
    const auto options = optionsFor(seed, folder);
    game::Masher masher(options);
    reportFailure = [&](const std::string& fault) {
        const fs::path script = folder / ("seed-" + std::to_string(seed) + ".txt");
        std::ofstream(script) << masher.script() << "wait 5\n";
        std::cout << "seed " << seed << ": " << fault << "\n  getwell-replay --seed " << seed
                  << " --edition " << (options.promotion ? "promotion" : "back-key") << " --screen "
                  << options.screen.width << 'x' << options.screen.height << " --app-dir "
                  << options.appDir << ' ' << script.string() << std::endl;
    };
    for (const int signal : {SIGABRT, SIGALRM}) {
        std::signal(signal, [](int which) {
            // With the default action restored, an abort during the report ends the process
            // instead of starting a second report.
            std::signal(SIGABRT, SIG_DFL);
            if (reportFailure)
                reportFailure(which == SIGALRM ? "the game hangs" : "the game crashed");
            // Leaves without running destructors or exit handlers, which could trip over the
            // broken state of the game.
            _exit(1);
        });
    }
    alarm(kHangSeconds);

    const auto fault = masher.play();
    if (fault) reportFailure(*fault);
    // From here on a crash, such as one in the masher's destructor, still exits with 1 but writes
    // no script.
    reportFailure = nullptr;
    const double seconds = masher.now();
    // A seed with a fault still hands over its time, so that it counts as played.
    return write(report, &seconds, sizeof seconds) == sizeof seconds && !fault ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    double hours = 1;
    std::uint64_t seed = 1;
    std::size_t jobs = 1;
    std::string folder = "soak";
    CLI::App options("Mashes the game with five fingers, one process a seed.");
    options.add_option("--hours", hours, "Game time to play; at least one seed is");
    options.add_option("--seed", seed, "The first seed");
    options.add_option("--jobs", jobs, "Seeds at a time")->check(CLI::PositiveNumber);
    options.add_option("--folder", folder, "Where the scripts of failures go");
    CLI11_PARSE(options, argc, argv);
    for (const char* target : kTargets) makeAppDir(fs::path(folder) / target, target);

    struct Run {
        std::uint64_t seed;
        int report;
    };
    std::map<pid_t, Run> running;
    double played = 0;
    int passed = 0, failed = 0;
    // A crashed seed reports no time, so if every seed crashed at once the hours would never be
    // reached; the limit on failures ends such a run.
    const auto wantsMore = [&] { return played < hours * 3600 && failed < 20; };
    // Each pass either starts one child or waits for one to end. When no more seeds are wanted,
    // those still running are waited for, so failures can go past 20 if there are several jobs.
    do {
        if (running.empty() || (running.size() < jobs && wantsMore())) {
            int ends[2];
            if (pipe(ends) != 0) return 1;
            const pid_t child = fork();
            if (child == 0) return playSeed(seed, folder, ends[1]);
            // The parent must close its writing end. Otherwise the read below would block for ever
            // on a child that died without writing, and later children would inherit the end too.
            close(ends[1]);
            running[child] = {seed++, ends[0]};
            continue;
        }
        int status = 0;
        // The result is read only after the child has ended. That cannot stall the child, since
        // one double fits in the pipe's buffer.
        const Run run = running.extract(wait(&status)).mapped();
        if (double seconds = 0; read(run.report, &seconds, sizeof seconds) > 0) played += seconds;
        close(run.report);
        ++(status == 0 ? passed : failed);
        // Flushed, because text still in the buffer would be copied by the next fork and printed
        // twice.
        if (status != 0) std::cout << "seed " << run.seed << " failed" << std::endl;
    } while (!running.empty() || wantsMore());

    std::cout << played / 3600 << " hours of game time, seeds: " << passed << " good, " << failed
              << " bad\n";
    return failed == 0 ? 0 : 1;
}
