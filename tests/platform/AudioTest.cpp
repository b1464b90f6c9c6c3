/*
 * Plays short tones through the audio device of a headless platform and judges them by what it
 * records. Each test writes its tones as sound files, starts them, moves the device's clock on to
 * a given second and then measures the loudest sample in stretches of the recording. Times are
 * seconds on that one clock, so a stretch can only be measured once the clock has been moved past
 * its end.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/Audio.h"
#include "platform/Folders.h"
#include "platform/headless/Headless.h"
#include "platform/openal/SoundFile.h"

namespace platform {
namespace {

using testing::ElementsAre;

constexpr int kRate = 44100;
constexpr double kFullScale = 32767;

class AudioTest : public testing::Test {
protected:
    /// Writes half a second of a mono tone.
    std::string toneFile(const std::string& name, double amplitude) const {
        Samples tone{.rate = kRate};
        for (int i = 0; i < kRate / 2; ++i) {
            const double wave = std::sin(2 * std::numbers::pi * 440 * i / kRate);
            // The amplitude is a share of full scale and must stay within 1 to fit 16 bits: 0.1
            // gives a crest of about 3276.
            tone.data.push_back(static_cast<std::int16_t>(wave * amplitude * kFullScale));
        }
        const std::string path = folder.path() + "/" + name + ".wav";
        EXPECT_TRUE(writeSound(tone, path));
        return path;
    }

    Sound tone(const std::string& name, double amplitude = 0.1) {
        return audio.load(name, toneFile(name, amplitude)).value();
    }

    void waitUntil(double time) { device.platform().shell.sleepUntil(time); }

    /// The recorded samples of both sides between two times.
    std::vector<std::int16_t> heard(double from, double to) {
        // The recording is written out afresh at each call, so it reaches up to the present
        // moment.
        EXPECT_TRUE(device.saveWav());
        const auto all = readSound(recording).value().data;
        // Left and right samples alternate, hence the doubling: second 1 starts at sample 88200.
        // Rounding comes before it, so a stretch always starts on a left sample.
        return {all.begin() + std::lround(from * kRate) * 2,
                all.begin() + std::lround(to * kRate) * 2};
    }

    // Takes the highest sample, not the largest swing, which is enough for a tone that is even
    // about zero.
    double peak(double from, double to) { return std::ranges::max(heard(from, to)) / kFullScale; }

    // The order matters: the recording's path needs the folder, the device needs that path, and
    // the audio belongs to the device. Going in reverse, the device is gone before its folder.
    TemporaryFolder folder;
    std::string recording = folder.path() + "/recording.wav";
    Headless device{{.wavFile = recording}};
    Audio& audio = device.platform().audio;
};

TEST_F(AudioTest, PlaysASoundOnTimeAsRecordedOrLouder) {
    const Sound beep = tone("beep");
    waitUntil(1);
    audio.play(beep, 1, false);
    waitUntil(2);
    // A gain of 3 on a tone of 0.1 should be heard at 0.3, so gains above 1 must not be cut down.
    audio.play(beep, 3, false);
    waitUntil(3);

    EXPECT_DOUBLE_EQ(beep.seconds, 0.5);
    EXPECT_NEAR(peak(0, 1), 0, 0.001);
    EXPECT_NEAR(peak(1, 1.5), 0.1, 0.005);
    EXPECT_NEAR(peak(1.55, 2), 0, 0.001);
    EXPECT_NEAR(peak(2, 2.5), 0.3, 0.01);
}

TEST_F(AudioTest, ALoopGoesOnAtItsChangingGainUntilItIsStopped) {
    const ChannelId loop = audio.play(tone("hum"), 1, true);
    waitUntil(1);
    audio.setGain(loop, 0.5);
    waitUntil(2);
    audio.stop(loop);
    waitUntil(3);

    // The tone lasts half a second, so hearing it after 0.6 proves that it repeats. Each stretch
    // starts 0.1 late to let the change of gain take effect.
    EXPECT_NEAR(peak(0.6, 1), 0.1, 0.005);
    EXPECT_NEAR(peak(1.1, 2), 0.05, 0.005);
    EXPECT_NEAR(peak(2.1, 3), 0, 0.001);
}

TEST_F(AudioTest, TheLimiterKeepsALoudSumFromClipping) {
    audio.play(tone("shout", 0.8), 4, true);
    waitUntil(1);

    const auto samples = heard(0.2, 1);
    // 0.8 at a gain of 4 is 3.2 times full scale, and a sine is above 1/3.2 for about 0.4 of its
    // period. Only the upper crests are counted, and at most one sample in 50 may touch the
    // ceiling.
    const auto atCeiling = std::ranges::count_if(samples, [](int s) { return s >= 32760; });
    EXPECT_GT(peak(0.2, 1), 0.5);
    EXPECT_LT(atCeiling, std::ssize(samples) / 50);  // unlimited, four in ten would be
}

TEST_F(AudioTest, VoicesOfEndedSoundsAreUsedAgain) {
    const Sound beep = tone("beep");
    for (int second = 0; second < 10; ++second) {
        // 500 silent plays in all, each ended before the next round. If their voices were not
        // given back, the audible beep at second 10 could find none.
        for (int i = 0; i < 50; ++i) audio.play(beep, 0, false);
        waitUntil(second + 1);
    }
    audio.play(beep, 1, false);
    waitUntil(11);

    EXPECT_NEAR(peak(10, 11), 0.1, 0.005);
}

TEST_F(AudioTest, RefusesDamagedFiles) {
    // The whole file has over 44100 bytes, two for each of 22050 samples, so each of these sizes
    // cuts it short. It is written anew each round because the cut spoils it.
    for (const int keptBytes : {0, 10, 44, 20000}) {
        const std::string path = toneFile("cut", 0.1);
        std::filesystem::resize_file(path, keptBytes);
        EXPECT_FALSE(audio.load("cut", path)) << keptBytes;
    }
    const std::string text = folder.path() + "/text.wav";
    std::ofstream(text) << std::string(5000, 'x');
    EXPECT_FALSE(audio.load("text", text));
    EXPECT_FALSE(audio.load("absent", folder.path() + "/absent.wav"));
}

TEST_F(AudioTest, TheHeadlessDeviceKnowsWhatIsSounding) {
    const ChannelId once = audio.play(tone("beep"), 2, false);
    const ChannelId loop = audio.play(tone("hum"), 1, true);
    EXPECT_EQ(device.liveChannels(), 2);
    EXPECT_EQ(device.gainOf("beep"), 2);

    waitUntil(1);
    EXPECT_EQ(device.gainOf("beep"), std::nullopt);
    EXPECT_THAT(device.soundingLoops(), ElementsAre("hum"));

    // Stopping a sound that has ended, or a loop twice, must do no harm and leave no trace: of
    // three calls, only one is logged as a stop.
    for (const ChannelId channel : {once, loop, loop}) audio.stop(channel);
    EXPECT_EQ(device.liveChannels(), 0);
    EXPECT_THAT(device.lines(), ElementsAre(Line{0, "sound", "beep"}, Line{0, "loop", "hum"},
                                            Line{1, "stop", "hum"}));
}

}  // namespace
}  // namespace platform
