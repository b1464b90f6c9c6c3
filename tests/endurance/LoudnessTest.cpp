/*
 * Enters and heals a stage through a Player that records to a WAV file, once per visit, then
 * meters the saved recording with libebur128. Sound from before the healing is left out. What
 * remains must lie within 2 LU of -18 LUFS and peak at -1 dBTP or lower.
 */
#include <ebur128.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "sound/Wav.h"
#include "support/Visits.h"

namespace game {
namespace {

class Loudness : public testing::TestWithParam<Visit> {};

TEST_P(Loudness, OfAHealedStageSuitsAPortableGame) {
    const auto [treatment, character] = GetParam();
    const TempFolder folder;
    Player player({.wavFile = folder / "mix.wav"});
    ASSERT_TRUE(player.enter(character, *treatment));
    const double start = player.now();
    ASSERT_TRUE(player.heal(*treatment));
    ASSERT_TRUE(player.device().saveWav());

    const Wav mix(folder / "mix.wav");
    // Seconds become frames: a start of 2.5 s at 48000 Hz skips 120000. Samples are interleaved,
    // so the index into them is this times the channel count.
    const auto skipped = static_cast<long>(start * mix.rate);
    ebur128_state* meter =
        ebur128_init(mix.channels, mix.rate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    ebur128_add_frames_float(meter, &mix.samples[skipped * mix.channels], mix.frames() - skipped);
    double lufs = 0, left = 0, right = 0;
    ebur128_loudness_global(meter, &lufs);
    ebur128_true_peak(meter, 0, &left);
    ebur128_true_peak(meter, 1, &right);
    ebur128_destroy(&meter);
    // The meter gives linear peaks, with 1.0 as full scale, so 0.5 would be about -6 dBTP.
    const double peak = 20 * std::log10(std::max(left, right));

    std::printf("%s %s: %.1f LUFS, %.1f dBTP\n", std::string(treatment->id).c_str(),
                std::string(character).c_str(), lufs, peak);
    EXPECT_NEAR(lufs, -18, 2);
    EXPECT_LE(peak, -1);
}

INSTANTIATE_TEST_SUITE_P(Stages, Loudness, everyVisit(), nameOfVisit);

}  // namespace
}  // namespace game
