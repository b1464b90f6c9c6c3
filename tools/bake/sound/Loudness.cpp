/*
 * Measures loudness with libebur128 and amplifies sounds without letting peaks pass a ceiling.
 * Both measurements go through `meter`, which feeds the samples in short steps and lets a callback
 * query the state, and both refuse silence. `amplify` works out one gain curve for all channels
 * and smooths it forwards and backwards before applying it.
 */
#include "Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kMeterStep = 0.025;
constexpr double kSilence = -90;
constexpr double kMostLimitingDecibels = 5;
constexpr double kLimiterAttack = 0.002;
constexpr double kLimiterRelease = 0.03;

/// Feeds the channels to a BS.1770 meter, calling `read` with it after each step. Mono counts
/// twice, since the game plays it on both speakers.
template <typename Read>
void meter(const Channels& channels, int mode, Read read) {
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> state(
        ebur128_init(channels.size(), kSampleRate, mode));
    if (channels.size() == 1) ebur128_set_channel(state.get(), 0, EBUR128_DUAL_MONO);
    const std::size_t step = toFrames(kMeterStep);
    Signal block;
    for (std::size_t start = 0; start < channels[0].size(); start += step) {
        block.clear();
        // The last block is padded with silence to a full step. Samples are interleaved frame by
        // frame, as the library expects.
        for (std::size_t i = start; i < start + step; ++i) {
            for (const Signal& signal : channels) {
                block.push_back(i < signal.size() ? signal[i] : 0);
            }
        }
        ebur128_add_frames_float(state.get(), block.data(), step);
        read(state.get(), start + step >= channels[0].size());
    }
}

double audible(double loudness) {
    // Written as a negation so that NaN is refused as well as silence.
    if (!(loudness > kSilence)) throw std::runtime_error("this makes no sound");
    return loudness;
}

/// Lets each dip of `gains` recover gradually, going round twice so that a loop has no step.
void recover(Signal& gains, double seconds) {
    // Each frame closes this share of the remaining distance to 1. For 0.03 s that is 1/1323, so
    // about 63% is regained after 0.03 s.
    const double rate = 1.0 / toFrames(seconds);
    double gain = 1;
    for (std::size_t i = 0; i < 2 * gains.size(); ++i) {
        float& allowed = gains[i % gains.size()];
        // Taking the minimum means that smoothing can only lower a limit, so the ceiling still
        // holds.
        gain = std::min<double>(allowed, gain + (1 - gain) * rate);
        allowed = gain;
    }
}

}  // namespace

double loudestMoment(const Channels& channels, double window) {
    double loudest = kSilence;
    meter(channels, EBUR128_MODE_M, [&](ebur128_state* state, bool) {
        double loudness = kSilence;
        ebur128_loudness_window(state, std::lround(window * 1000), &loudness);
        loudest = std::max(loudest, loudness);
    });
    return audible(loudest);
}

double overallLoudness(const Channels& channels) {
    double loudness = kSilence;
    meter(channels, EBUR128_MODE_I, [&](ebur128_state* state, bool last) {
        if (last) ebur128_loudness_global(state, &loudness);
    });
    return audible(loudness);
}

void amplify(Channels& channels, double gain, double ceiling) {
    Signal peaks(channels[0].size());
    for (const Signal& signal : channels) {
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            // The loudest channel decides for all of them, so limiting does not shift the stereo
            // image.
            peaks[i] = std::max(peaks[i], std::abs(signal[i]));
        }
    }
    // Caps the gain so that the highest peak passes the ceiling by 5 dB at most. If that peak
    // already equals the ceiling, the gain is at most about 1.78.
    gain = std::min(gain, ceiling * fromDecibels(kMostLimitingDecibels) / std::ranges::max(peaks));

    Signal limits;
    // This is 1 where the amplified peak fits. With a ceiling of 1, a peak that reaches 1.25 gets
    // 0.8.
    for (float peak : peaks) limits.push_back(ceiling / std::max(ceiling, peak * gain));
    recover(limits, kLimiterRelease);
    // On the reversed curve a recovery becomes a descent, so the gain is already coming down
    // before a peak arrives.
    std::ranges::reverse(limits);
    recover(limits, kLimiterAttack);
    std::ranges::reverse(limits);

    for (Signal& signal : channels) {
        for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= gain * limits[i];
    }
}

}  // namespace bake
