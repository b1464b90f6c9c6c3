/*
 * Adds reverberation with a feedback delay network. For each frame it takes the oldest sample of
 * every delay line, dampens it, adds it to a channel, and feeds a mixture of all lines back
 * together with the new input.
 */
#include "Room.h"

#include <array>

#include "Filter.h"

namespace bake {
namespace {

/// Primes, so that the echoes never line up.
constexpr std::array<std::size_t, 8> kDelayFrames{557, 743, 887, 1061, 1259, 1453, 1693, 1951};
constexpr double kWallHertz = 5500;
constexpr double kLowestEchoHertz = 220;

/// One path between the walls of a feedback delay network.
struct Path {
    Signal delay;
    double feedback = 0;
    Filter wall{kWallHertz};
    double output = 0;
};

}  // namespace

void addRoom(Channels& channels, double amount, double decay) {
    std::vector<Path> paths;
    for (std::size_t frames : kDelayFrames) {
        // Longer lines lose more per pass, so that all fall 60 dB in `decay` seconds: 1951 frames
        // at 0.45 s lose about 5.9 dB.
        paths.push_back({Signal(frames), fromDecibels(-60 * toSeconds(frames) / decay)});
    }
    const double share = 1 / std::sqrt(paths.size());
    Filter floor(kLowestEchoHertz);

    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        const double input = floor.process((channels.front()[i] + channels.back()[i]) / 2).high;
        double sum = 0;
        for (Path& path : paths) {
            // This slot was written one full delay ago. All outputs must be read before the next
            // loop overwrites the slots, since each depends on the sum.
            path.output = path.wall.process(path.delay[i % path.delay.size()]).low * path.feedback;
            sum += path.output;
        }
        for (std::size_t p = 0; p < paths.size(); ++p) {
            Path& path = paths[p];
            const double sign = p % 4 < 2 ? 1 : -1;
            // Subtracting twice the mean is a Householder reflection, which keeps the energy, so
            // the mixing itself cannot make the echo grow.
            path.delay[i % path.delay.size()] =
                sign * share * input + path.output - 2 * sum / paths.size();
            channels[p % channels.size()][i] += amount * path.output;
        }
    }
}

}  // namespace bake
