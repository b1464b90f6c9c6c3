// The voice layer. Vowels are sung as a sum of harmonics under the mouth's resonances rather than
// filtered from a pulse: at a child's pitch that stays smooth and even from note to note.

#include <complex>

#include "Filter.h"
#include "Source.h"
#include "Speech.h"

namespace bake {
namespace {

// The most harmonics a pose can have; a high pitch uses fewer, as spectrumOf() stops at
// kHighestHarmonic.
constexpr std::size_t kHarmonics = 32;
constexpr double kHighestHarmonic = 8000;
// In Hz, one for each entry of Pose::formants.
constexpr std::array kBandwidths{130.0, 170.0, 260.0};
/// The resonances that the tongue does not move.
constexpr std::array kUpperFormants{4700.0, 6000.0, 7400.0};
constexpr double kUpperBandwidth = 600;
/// The bright ring of a young voice, which keeps dark vowels clear on a small speaker.
constexpr double kRing = 0.07;
constexpr double kRingBandwidth = 1100;
constexpr double kWidestJawHertz = 1050;
constexpr double kNoseHertz = 1300;
constexpr double kVibratoRate = 6.2;
constexpr double kVibratoOnset = 0.3;

using Spectrum = std::array<std::complex<double>, kHarmonics>;

// The response of a resonator with two poles. Far below `centre` it is about 1; at `centre` its
// size is centre / bandwidth, so 1000 Hz with a bandwidth of 100 gives 10. The complex result
// carries the phase shift along.
std::complex<double> resonance(double hertz, double centre, double bandwidth) {
    return centre * centre / std::complex(centre * centre - hertz * hertz, bandwidth * hertz);
}

/// How much of the ring falls on a harmonic; the wider the jaw, the more.
double ringAt(double hertz, const Pose& pose, const Speaker& speaker) {
    // The ring sits on the third formant and has fallen to half at kRingBandwidth to either side.
    const double offset = (hertz - pose.formants[2] / speaker.size) / kRingBandwidth;
    // 1 for the open "a" with its first formant of 1050 Hz, 0 while the mouth is closed.
    const double openness = (1 - pose.closed) * pose.formants[0] / kWidestJawHertz;
    return kRing * openness / (1 + std::pow(offset, 4));
}

// Gives the strength and phase of each harmonic for one pose: a source that falls off with n,
// shaped by the resonances, brought to a fixed power and then scaled by `voice`.
Spectrum spectrumOf(const Pose& pose, const Speaker& speaker) {
    Spectrum spectrum{};
    double power = 0;
    for (std::size_t n = 0; n < kHarmonics; ++n) {
        const double hertz = (n + 1) * pose.pitch;
        // For a speaker of size 1 harmonics keep full strength up to about 5333 Hz and vanish at
        // 8000 Hz. Those after the break stay 0, which ends the loop further down.
        const double room = std::min(1.0, 3 * (1 - hertz * speaker.size / kHighestHarmonic));
        if (room <= 0) break;
        // `closed` muffles the upper harmonics: fully closed, one at kNoseHertz is halved and one
        // at twice that falls to a fifth.
        std::complex<double> partial = room * std::pow(n + 1, -speaker.soft) /
                                       (1 + pose.closed * std::pow(hertz / kNoseHertz, 2));
        for (std::size_t f = 0; f < pose.formants.size(); ++f) {
            // Like a singer, open the jaw when the note climbs above the vowel's resonance.
            const double centre =
                std::max(pose.formants[f] / speaker.size, (1.15 + f) * pose.pitch);
            // Bandwidth grows with pitch, so a harmonic that crosses a resonance stands out less.
            // At 300 Hz the first is 130 + 60 = 190 Hz wide.
            partial *= resonance(hertz, centre, kBandwidths[f] + 0.2 * pose.pitch);
        }
        for (double centre : kUpperFormants) {
            partial *= resonance(hertz, centre / speaker.size, kUpperBandwidth);
        }
        spectrum[n] = partial;
        power += std::norm(partial);
    }
    // Dividing by the root of the power makes all vowels and pitches equally loud before `voice`
    // applies. If even the first harmonic is 0, the loop does not run and nothing is divided by
    // zero.
    for (std::size_t n = 0; n < kHarmonics && spectrum[n] != 0.0; ++n) {
        const double ring = ringAt((n + 1) * pose.pitch, pose, speaker);
        // The ring is added after levelling, and in the harmonic's own phase, so it can only
        // strengthen it.
        spectrum[n] =
            pose.voice * (spectrum[n] / std::sqrt(power) + std::polar(ring, std::arg(spectrum[n])));
    }
    return spectrum;
}

/// Adds vibrato, and the small unsteadiness without which a voice sounds like an organ.
void enliven(std::vector<Pose>& poses, const Speaker& speaker, const Take& take) {
    double drift = 0;
    double shimmer = 0;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const double time = toSeconds(i * kPoseFrames);
        // Vibrato grows in over the first 0.3 seconds; at 0.15 seconds it has half its depth.
        const double vibrato = speaker.vibrato * std::min(1.0, time / kVibratoOnset) *
                               std::sin(kTau * kVibratoRate * time);
        // Each pose moves only 3% of the way towards a new random number, which turns noise into a
        // slow wander. Shimmer does the same a little faster for loudness.
        drift = std::lerp(drift, take.random.next(), 0.03);
        shimmer = std::lerp(shimmer, take.random.next(), 0.05);
        poses[i].pitch *= fromSemitones(take.semitones + vibrato + 1.5 * drift);
        poses[i].voice *= 1 + 0.4 * shimmer;
    }
}

// Adds up the harmonics frame by frame, blending from one pose's spectrum to the next. The phase
// runs on across poses, and the first blend starts from silence, so neither clicks.
Signal sing(const std::vector<Pose>& poses, const Speaker& speaker) {
    Signal signal;
    Spectrum previous{};
    double phase = 0;
    for (const Pose& pose : poses) {
        const Spectrum next = spectrumOf(pose, speaker);
        for (std::size_t i = 0; i < kPoseFrames; ++i) {
            phase += kTau * pose.pitch / kSampleRate;
            const double blend = static_cast<double>(i) / kPoseFrames;
            const std::complex<double> turn = std::polar(1.0, phase);
            std::complex<double> sum;
            // Evaluates the sum as a polynomial in `turn`, from the highest harmonic down:
            // harmonic n + 1 ends up multiplied by `turn` n + 1 times. That needs one sine and
            // cosine per frame instead of one per harmonic.
            for (std::size_t n = kHarmonics; n-- > 0;) {
                sum = (sum + previous[n] + (next[n] - previous[n]) * blend) * turn;
            }
            signal.push_back(sum.imag());
        }
        previous = next;
    }
    return signal;
}

// Makes breath and friction from one stream of noise: the mouth's three filters work side by side,
// the two at the teeth in a row for a narrower band. The filters live across poses, so retuning
// them does not restart the sound.
Signal breathe(const std::vector<Pose>& poses, const Speaker& speaker, Random& random) {
    constexpr std::array kAirGains{4.0, 4.0, 2.0};
    constexpr double kHissGain = 2.8;
    Signal signal;
    std::array<Filter, 3> mouth;
    std::array<Filter, 2> teeth;
    for (const Pose& pose : poses) {
        for (std::size_t f = 0; f < mouth.size(); ++f) {
            mouth[f].tune(pose.formants[f] / speaker.size, 4 + 2 * f);
        }
        for (Filter& filter : teeth) filter.tune(pose.hissHertz / std::sqrt(speaker.size), 1.5);
        // A singing voice leaks some breath too, cut to a tenth while the mouth is closed.
        const double air = pose.air + speaker.breath * pose.voice * (1 - 0.9 * pose.closed);
        for (std::size_t i = 0; i < kPoseFrames; ++i) {
            const double noise = random.next();
            double sample =
                kHissGain * pose.hiss * teeth[1].process(teeth[0].process(noise).band).band;
            for (std::size_t f = 0; f < mouth.size(); ++f) {
                sample += air * kAirGains[f] * mouth[f].process(noise).band;
            }
            signal.push_back(sample);
        }
    }
    lowPass(signal, kHighestHarmonic);
    return signal;
}

}  // namespace

// The script is parsed once, when the line is read, so a mistake in it is reported before any take
// is played. It also sets the length of the sound; the take's seconds are not used.
Source makeVoice(Line& line, const Cookbook& book) {
    return [speaker = book.speaker(line.subject()),
            script = articulate(line.text("say"))](const Take& take) {
        // A copy, since enliven() changes the poses and the next take must start from the plain
        // script.
        std::vector<Pose> poses = script;
        enliven(poses, speaker, take);
        Signal signal = sing(poses, speaker);
        // Both signals have kPoseFrames samples per pose and so line up from the first.
        mixInto(signal, breathe(poses, speaker, take.random), 0, 1);
        return signal;
    };
}

}  // namespace bake
