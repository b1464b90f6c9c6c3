#pragma once

#include <map>
#include <memory>

#include "platform/Audio.h"
#include "platform/openal/SoundCatalog.h"

namespace platform {

/// Mixes with OpenAL Soft, behind its output limiter. A sound is in memory only while it plays, so
/// that a folder of them takes no time to load and next to no room.
class OpenAlMixer final : public Audio {
public:
    static constexpr int kRate = 44100;

    /// A mixer on the system's loudspeaker; none if there is no such thing.
    static std::unique_ptr<OpenAlMixer> openSpeaker();
    /// A mixer whose time passes only in `render`; none if OpenAL cannot do that.
    static std::unique_ptr<OpenAlMixer> openLoopback();

    struct Output;
    explicit OpenAlMixer(std::unique_ptr<Output> output);
    ~OpenAlMixer() override;

    /// Appends a loopback mixer's next `frames` stereo frames.
    void render(int frames, std::vector<std::int16_t>& samples);

    std::optional<Sound> load(const std::string& name, const std::string& path) override;
    ChannelId play(Sound sound, double gain, bool looped) override;
    void setGain(ChannelId channel, double gain) override;
    void stop(ChannelId channel) override;

private:
    void releaseEndedSources();

    std::unique_ptr<Output> output_;
    SoundCatalog sounds_;
    std::map<ChannelId, unsigned> sources_;
    ChannelId lastChannel_ = 0;
};

}  // namespace platform
