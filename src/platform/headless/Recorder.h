#pragma once

#include <memory>

#include "platform/Audio.h"
#include "platform/headless/Transcript.h"
#include "platform/openal/OpenAlMixer.h"
#include "platform/openal/SoundFile.h"

namespace platform {

/// The real mixer run by the virtual clock: it records what a loudspeaker would have played.
class Recorder final : public Audio {
public:
    explicit Recorder(const Transcript& clock);

    /// Everything from the start until now.
    const Samples& recording();

    std::optional<Sound> load(const std::string& name, const std::string& path) override {
        return mixer_->load(name, path);
    }
    ChannelId play(Sound sound, double gain, bool looped) override {
        return mixerNow().play(sound, gain, looped);
    }
    void setGain(ChannelId channel, double gain) override { mixerNow().setGain(channel, gain); }
    void stop(ChannelId channel) override { mixerNow().stop(channel); }

private:
    /// The mixer, once it has caught up with the clock.
    OpenAlMixer& mixerNow();

    const Transcript& clock_;
    std::unique_ptr<OpenAlMixer> mixer_;
    Samples recording_{.channels = 2, .rate = OpenAlMixer::kRate};
};

}  // namespace platform
