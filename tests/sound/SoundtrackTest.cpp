// Checks of the baked folder: the faults that an ear would catch at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "sound/Wav.h"

namespace {

/// The sounds that the game starts as loops.
const std::set<std::string> kLoops{"Bakterijos",
                                   "D_graztukas01_balina",
                                   "D_graztukas01_sukasi",
                                   "D_graztukas02_grezia",
                                   "D_graztukas02_sukasi",
                                   "Doctor_muzikike",
                                   "K_purskiklis_ilgas",
                                   "P_fonas",
                                   "P_pleistriukas_geltonas",
                                   "P_pleistriukas_melynas",
                                   "P_pleistriukas_purpurinis",
                                   "P_pleistriukas_tamsei_melynas",
                                   "P_pleistriukas_zalias",
                                   "P_purskiklis",
                                   "R_kauliuku_muzika",
                                   "geria_arbata",
                                   "sirse_sound"};

/// The levels above 1 at which the game plays a sound; "D_zandukas" sounds three times at once.
const std::map<std::string, double> kLoudPlays{{"D_bakterijos_sprogsta_01", 3},
                                               {"D_bakterijos_sprogsta_02", 3},
                                               {"D_bakterijos_sprogsta_03", 3},
                                               {"D_bakterijos_sprogsta_04", 3},
                                               {"D_bakterijos_sprogsta_05", 3},
                                               {"D_graztukas01_balina", 1.7},
                                               {"D_graztukas01_sukasi", 1.7},
                                               {"D_zandukas", 3},
                                               {"Doctor_in", 2},
                                               {"G_Lagaminas_atsidaro", 2},
                                               {"K_termometras_up", 1.5}};

// Full scale, 1, is 0 dB; half of it is about -6 dB, and silence gives minus infinity.
double decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

// The lowest sample is negated so that a deep trough counts as much as a high crest. The sound
// must not be empty.
double peakOf(const Wav& wav) {
    const auto [low, high] = std::ranges::minmax(wav.samples);
    return std::max(-low, high);
}

/// How sharply the wave bends at a frame; a click is a bend far beyond its neighbours'.
double bendAt(const Wav& wav, long frame, int channel) {
    // This is the second difference: 0, 0.1, 0.2 gives 0, while 0, 1, 0 gives 2. Because at()
    // wraps round, frames -1 and 0 take in samples from both sides of the seam.
    return std::abs(wav.at(frame - 1, channel) - 2 * wav.at(frame, channel) +
                    wav.at(frame + 1, channel));
}

/// The first quarter second at unit energy: a copy has the same opening at any level and length.
std::vector<double> openingOf(const Wav& wav) {
    std::vector<double> opening;
    // Every fourth frame of the first channel is enough. At 44100 a second that gives 2757 values
    // for each sound, and the equal counts are needed when two openings are multiplied. A shorter
    // sound wraps round to fill them.
    for (long frame = 0; frame < wav.rate / 4; frame += 4) opening.push_back(wav.at(frame, 0));
    const double energy = std::inner_product(opening.begin(), opening.end(), opening.begin(), 0.0);
    // After this the squares add up to 1, so the product of two openings lies between -1 and 1.
    // The opening must not be silent, or the division yields NaN.
    for (double& sample : opening) sample /= std::sqrt(energy);
    return opening;
}

// Loads every sound of the assets for each test, under its file name without the extension.
class Soundtrack : public testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry :
             std::filesystem::directory_iterator(GETWELL_APP_DIR "/assets/audio")) {
            sounds.emplace(entry.path().stem(), entry.path());
        }
        // With an empty folder the loops over the sounds would check nothing and pass.
        ASSERT_FALSE(sounds.empty());
    }

    std::map<std::string, Wav> sounds;
};

TEST_F(Soundtrack, EverySoundIsHeardAndNoneClipsAsPlayed) {
    for (const auto& [name, wav] : sounds) {
        SCOPED_TRACE(name);
        EXPECT_EQ(wav.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(wav.rate, 44100);
        // Sounds that are not listed are played at level 1.
        const double played = kLoudPlays.contains(name) ? kLoudPlays.at(name) : 1;
        const double energy =
            std::inner_product(wav.samples.begin(), wav.samples.end(), wav.samples.begin(), 0.0);
        // The root of the mean square, at the level played, must exceed about 0.016 of full scale.
        EXPECT_GT(decibels(played * std::sqrt(energy / wav.samples.size())), -36);
        // The loudest sample as played must stay under about 0.79 of full scale. A sound played at
        // level 3 may therefore peak at no more than about 0.26 in its file.
        EXPECT_LT(decibels(played * peakOf(wav)), -2);
    }
}

TEST_F(Soundtrack, OneShotsRiseFromSilenceAndDieAway) {
    for (const auto& [name, wav] : sounds) {
        // Loops are left out, since they run on across their ends and are judged by their seam
        // instead.
        if (kLoops.contains(name)) continue;
        SCOPED_TRACE(name);
        for (int channel = 0; channel < wav.channels; ++channel) {
            EXPECT_LT(std::abs(wav.at(0, channel)), 0.001);
            double lastMoment = 0;
            // Negative frames count back from the end, -1 being the last. At 44100 a second this
            // covers the final 88 frames, or two milliseconds.
            for (long frame = -wav.rate / 500; frame < 0; ++frame) {
                lastMoment = std::max(lastMoment, std::abs(wav.at(frame, channel)));
            }
            EXPECT_LT(lastMoment, 0.001);
        }
    }
}

TEST_F(Soundtrack, LoopsNeitherClickNorFallSilentAtTheSeam) {
    constexpr long kNeighbours = 200;
    for (const std::string& name : kLoops) {
        SCOPED_TRACE(name);
        // A loop that is missing from the folder makes at() throw, which fails the test.
        const Wav& wav = sounds.at(name);
        for (int channel = 0; channel < wav.channels; ++channel) {
            double nearby = 0;
            // The yardstick is the sharpest bend in frames 1 to 199 and -2 to -200. Frames 0 and
            // -1 are left out because their bends span the seam that is being judged.
            for (long frame = 1; frame < kNeighbours; ++frame) {
                nearby = std::max(
                    {nearby, bendAt(wav, frame, channel), bendAt(wav, -1 - frame, channel)});
            }
            // Comparing with the neighbourhood instead of a fixed limit lets a bright, noisy loop
            // bend more at its seam than a soft one.
            EXPECT_LE(std::max(bendAt(wav, -1, channel), bendAt(wav, 0, channel)), 1.5 * nearby);
            // Without this, a loop that is silent round the seam would pass the check above as 0
            // against 0.
            EXPECT_GT(nearby, 0);
        }
    }
}

TEST_F(Soundtrack, NoSoundIsACopyOfAnother) {
    // Each sound is compared only with those before it, so every pair is checked once and no sound
    // meets itself.
    std::map<std::string, std::vector<double>> earlier;
    for (const auto& [name, wav] : sounds) {
        const std::vector<double> opening = openingOf(wav);
        for (const auto& [otherName, other] : earlier) {
            const double likeness =
                std::inner_product(opening.begin(), opening.end(), other.begin(), 0.0);
            // The absolute value also catches a copy turned upside down, whose likeness would be
            // near -1.
            EXPECT_LT(std::abs(likeness), 0.9) << name << " and " << otherName;
        }
        earlier.emplace(name, opening);
    }
}

TEST_F(Soundtrack, SoundsFitWhatTheyAccompany) {
    // Exact lengths are whole numbers of frames: 4.96 seconds at 44100 a second are 218736 frames.
    // The other sounds here only have an upper or a lower bound.
    EXPECT_DOUBLE_EQ(sounds.at("Bakterijos_preload_long").seconds(), 2);
    EXPECT_DOUBLE_EQ(sounds.at("R_plauciai_short").seconds(), 2);
    EXPECT_DOUBLE_EQ(sounds.at("R_kojyciu_muzikike").seconds(), 4.96);
    EXPECT_LE(sounds.at("R_pypsi_rengenas").seconds(), 1.28);
    EXPECT_GE(sounds.at("Doctor_muzikike").seconds(), 30);
    EXPECT_GE(sounds.at("P_fonas").seconds(), 30);
    for (const auto& [name, wav] : sounds) {
        // The beginning of the name is tested first, so a sound that matched both patterns would
        // get the longer limit.
        if (name.starts_with("emo")) {
            EXPECT_LE(wav.seconds(), 1.2) << name;
        } else if (name.ends_with("_paemimas") || name.ends_with("_stalas")) {
            EXPECT_LE(wav.seconds(), 0.4) << name;
        }
    }
}

}  // namespace
