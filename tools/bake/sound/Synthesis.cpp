// The layers that are computed from nothing: tone, noise, bubble and strike.

#include <array>
#include <numeric>

#include "Filter.h"
#include "Source.h"
#include "Text.h"

namespace bake {
namespace {

// In Hz. oscillate() fades harmonics out towards this limit, and makeStrike() leaves out modes
// above it.
constexpr double kHighestPartial = 11000;

struct Wave {
    std::string_view name;
    int lastHarmonic;
    int stride;    ///< 2 leaves out the even harmonics, which sounds hollow.
    double slope;  ///< Harmonic n has the amplitude 1 / n^slope.
};

// "reed" steps by 2 up to 15, so it sums the eight odd harmonics 1, 3, 5 and so on.
constexpr Wave kWaves[] = {
    {.name = "sine", .lastHarmonic = 1, .stride = 1, .slope = 1},
    {.name = "round", .lastHarmonic = 6, .stride = 1, .slope = 2.2},
    {.name = "reed", .lastHarmonic = 15, .stride = 2, .slope = 1.3},
    {.name = "buzz", .lastHarmonic = 30, .stride = 1, .slope = 1},
};

struct Material {
    std::string_view name;
    std::array<double, 5> modes;  ///< Its resonances, as multiples of the lowest.
    double brightness;            ///< Each mode's amplitude against the one below.
    double ring;                  ///< Seconds in which the lowest mode dies away.
    double thud;                  ///< How much noise the blow itself makes.
};

// Modes must begin with 1 and rise: the first one sounds at the pitch of the recipe, and
// makeStrike() stops at the first that is too high.
constexpr Material kMaterials[] = {
    {"glass", {1, 2.32, 4.25, 6.63, 9.38}, 0.55, 0.45, 0.15},
    {"china", {1, 1.58, 2.71, 3.93, 5.12}, 0.7, 0.22, 0.3},
    {"metal", {1, 1.47, 2.09, 2.56, 3.41}, 0.8, 0.5, 0.3},
    {"wood", {1, 2.57, 4.21, 5.9, 8.1}, 0.5, 0.11, 0.4},
    {"bone", {1, 2.92, 3.6, 6.1, 7.7}, 0.55, 0.08, 0.5},
    {"plastic", {1, 1.73, 2.61, 3.77, 5.3}, 0.7, 0.07, 0.7},
    {"card", {1, 1.41, 2.13, 2.87, 3.9}, 0.7, 0.09, 1.6},
    {"rubber", {1, 1.59, 2.14, 2.65, 3.2}, 0.4, 0.14, 0.25},
};

// `ring` is the time to fall by 60 dB: halfway through it the sound is 30 dB down. A signal cut
// off after `ring` seconds therefore ends without an audible click.
double dyingAway(double time, double ring) {
    return fromDecibels(-60 * time / ring);
}

/// Plays `wave` along a path given in cycles per frame.
Signal oscillate(const Wave& wave, const std::vector<double>& steps) {
    std::vector<double> amplitudes;
    // Entry 0 only lets the harmonic's number serve as the index; it is infinite and must not be
    // summed, so the loop below starts at 1.
    for (int n = 0; n <= wave.lastHarmonic; ++n) amplitudes.push_back(std::pow(n, -wave.slope));
    Signal signal;
    double phase = 0;
    for (double step : steps) {
        double sample = 0;
        // `room` is 1 up to 8250 Hz, 0.5 at 9625 Hz and 0 from 11000 Hz on, so harmonics of a
        // gliding pitch fade in and out instead of clicking.
        for (int n = 1; n <= wave.lastHarmonic; n += wave.stride) {
            const double room =
                std::clamp(4 * (1 - n * step * kSampleRate / kHighestPartial), 0.0, 1.0);
            // Staggered phases keep a buzzy wave from being a row of spikes.
            sample += room * amplitudes[n] * std::sin(kTau * n * phase + 0.3 * (n * n - 1));
        }
        signal.push_back(sample);
        // Adding up the steps keeps the wave continuous while the pitch changes; frequency times
        // time would jump.
        phase += step;
    }
    return signal;
}

}  // namespace

// The options are read once, here, and captured by value, because the source is called later and
// possibly for many takes.
Source makeTone(Line& line, const Cookbook&) {
    const Wave wave = rowNamed(kWaves, line.subject());
    const Curve pitch = line.curve("pitch");
    const Curve vibrato = line.curve("vibrato", "0");
    const double rate = line.number("rate", 6);
    return [=](const Take& take) {
        std::vector<double> steps(toFrames(take.seconds));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const double progress = static_cast<double>(i) / steps.size();
            // In semitones. In a steady take fitRate() makes the vibrato end where it began: 6 Hz
            // over 1.1 seconds would be 6.6 swings, so it becomes 7 / 1.1, about 6.36 Hz.
            const double wobble =
                vibrato.at(progress) * std::sin(kTau * take.fitRate(rate) * toSeconds(i));
            steps[i] = pitch.at(progress) * fromSemitones(take.semitones + wobble) / kSampleRate;
        }
        // A loop needs a whole number of cycles. If the steps add up to 220.4, each is scaled by
        // 220 / 220.4, a change of pitch too small to hear.
        if (take.steady) {
            const double cycles = std::accumulate(steps.begin(), steps.end(), 0.0);
            for (double& step : steps) step *= std::round(cycles) / cycles;
        }
        return oscillate(wave, steps);
    };
}

Source makeNoise(Line& line, const Cookbook&) {
    const Curve band = line.curve("band");
    const double q = line.number("q", 1);
    if (q <= 0) throw std::runtime_error("q must be above 0");
    return [=](const Take& take) {
        // Drawn once and kept, because both rounds of a steady take must filter the same noise;
        // with fresh noise the state left in the filters would not fit the loop's beginning.
        Signal white(toFrames(take.seconds));
        for (float& sample : white) sample = take.random.next();
        Signal signal(white.size());
        Filter first;
        Filter second;
        // In its second round a steady noise starts as the first one ended.
        for (int round = 0; round < (take.steady ? 2 : 1); ++round) {
            for (std::size_t i = 0; i < white.size(); ++i) {
                const double hertz =
                    band.at(static_cast<double>(i) / white.size()) * fromSemitones(take.semitones);
                first.tune(hertz, q);
                second.tune(hertz, q);
                // Two filters in a row make the band's flanks steeper. At a fixed q the band
                // widens with its frequency and lets more noise through, which dividing by the
                // root of `hertz` evens out. The second round overwrites the output of the first.
                signal[i] = second.process(first.process(white[i]).band).band / std::sqrt(hertz);
            }
        }
        return signal;
    };
}

// The length comes from `ring`, not from the take, and only the start of the pitch curve counts.
Source makeBubble(Line& line, const Cookbook&) {
    const double pitch = line.curve("pitch").at(0);
    const double rise = line.number("rise", 12);
    const double ring = line.seconds("ring", 0.12);
    return [=](const Take& take) {
        std::vector<double> steps(toFrames(ring));
        // The pitch has risen by `rise` halfway through and stops at 1.2 times that after 60% of
        // the ring: with the default of 12 it ends 14.4 semitones up.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The rise is over by the time the bubble is 30 dB down.
            const double risen = rise * std::min(2.0 * i / steps.size(), 1.2);
            steps[i] = pitch * fromSemitones(take.semitones + risen) / kSampleRate;
        }
        Signal signal = oscillate(rowNamed(kWaves, "sine"), steps);
        for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= dyingAway(toSeconds(i), ring);
        return signal;
    };
}

// Sums the material's modes as decaying sines, then adds a short burst of filtered noise for the
// blow. Like a bubble, it lasts for `ring` and ignores the take's length.
Source makeStrike(Line& line, const Cookbook&) {
    constexpr double kThudRing = 0.04;
    const Material material = rowNamed(kMaterials, line.subject());
    const double pitch = line.curve("pitch").at(0);
    const double ring = line.seconds("ring", material.ring);
    return [=](const Take& take) {
        const double lowest = pitch * fromSemitones(take.semitones);
        Signal signal(toFrames(ring));
        double amplitude = 1;
        for (double mode : material.modes) {
            if (lowest * mode > kHighestPartial) break;
            // A different balance of modes in each take keeps repeated strikes from sounding
            // identical.
            const double strength = amplitude * (1 + 0.25 * take.random.next());
            for (std::size_t i = 0; i < signal.size(); ++i) {
                // Higher modes die away sooner: with glass, the mode at 4.25 rings for 0.45 /
                // 2.06, about 0.22 seconds.
                signal[i] += strength * dyingAway(toSeconds(i), ring / std::sqrt(mode)) *
                             std::sin(kTau * lowest * mode * toSeconds(i));
            }
            // The sign alternates, so that the modes do not all push the same way at the first
            // instant. For glass the amplitudes run 1, -0.55, 0.3025.
            amplitude *= -material.brightness;
        }
        // The noise lies around three times the lowest mode, but no higher than 5000 Hz. It fades
        // within kThudRing however long the material rings.
        Filter blow(std::min(3 * lowest, 5000.0), 0.8);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            signal[i] += 4 * material.thud * dyingAway(toSeconds(i), kThudRing) *
                         blow.process(take.random.next()).band;
        }
        return signal;
    };
}

}  // namespace bake
