#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

/// One channel of samples; full scale is 1.
using Signal = std::vector<float>;
/// A whole sound: one signal, or a left and a right one of the same length.
using Channels = std::vector<Signal>;

inline std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

inline double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

inline double fromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

void scale(Signal& signal, double gain);
/// Adds `source` to `target` from frame `start` on, lengthening `target` as needed.
void mixInto(Signal& target, const Signal& source, std::size_t start, double gain);
void fadeIn(Signal& signal, double seconds);
void fadeOut(Signal& signal, double seconds);

/// A hash that is the same on every machine.
std::uint64_t hashOf(std::string_view text);

/// Chance that is seeded by a text, so that a recipe always bakes to the same samples.
class Random {
public:
    explicit Random(std::string_view seed) : engine_(hashOf(seed)) {}

    /// The next number, from -1 to 1.
    double next() { return static_cast<double>(engine_() >> 11) * 0x1p-52 - 1; }

private:
    std::mt19937_64 engine_;
};

}  // namespace bake
