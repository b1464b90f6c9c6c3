/*
 * Measures how long the program takes to show its first picture, and how much memory that needs.
 * measureProbe() starts this same executable again with --probe, and runProbe() is what the child
 * runs. A fresh process gives each measurement a cold start and a memory peak of its own.
 */
#include "bench/Probes.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "app/BackKeyEdition.h"
#include "app/Main.h"
#include "game/core/Setup.h"

namespace bench {

namespace {

// Linux reports ru_maxrss in KiB.
double mebibytes(const rusage& usage) {
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

platform::Desktop::Options windowOptions(const std::string& appDir) {
    return {.screen = platform::Extent{640, 960}, .appDir = appDir, .timedFrames = true};
}

void runProbe(const std::string& name, const std::string& appDir) {
    auto options = windowOptions(appDir);
    options.sound = name != "bare";
    platform::Desktop desktop(options);
    if (name == "bare") {
        desktop.platform().renderer.draw({});
        // Leaves without running destructors, so that tearing down the window is not part of the
        // measured time.
        _exit(0);
    }

    engine::Runtime runtime(desktop.platform());
    game::BackKeyEdition edition;
    const game::Main main(runtime, edition);
    while (game::Setup::currentScene() != "first") {
        // Gives up after 30 seconds, which the parent sees as a failed status.
        if (runtime.shell().now() > 30) _exit(1);
        runtime.turn();
    }
    _exit(0);
}

void measureProbe(const std::string& name, const std::string& appDir, ProbeFigures& figures) {
    const char* arguments[] = {"getwell-bench", "--probe",      name.c_str(),
                               "--app-dir",     appDir.c_str(), nullptr};
    // Stays -1 if the child cannot be started, so that case throws below as well.
    int status = -1;
    rusage usage{};
    figures.milliseconds.add(millisecondsOf([&] {
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments),
                        environ) == 0) {
            // wait4() reports the usage of this child alone, not of all children so far.
            wait4(child, &status, 0, &usage);
        }
    }));
    if (status != 0) throw std::runtime_error("the " + name + " window did not come up");
    figures.peakMiB.add(mebibytes(usage));
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return mebibytes(usage);
}

}  // namespace bench
