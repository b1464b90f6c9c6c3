#pragma once

#include <map>
#include <vector>

#include "platform/Audio.h"
#include "platform/headless/Transcript.h"

namespace platform {

/// Stands before a mixer, writes down what is played on it and knows what would still sound.
class HeadlessAudio final : public Audio {
public:
    struct Channel {
        std::string name;
        double gain = 1;
        bool looped = false;
        double endsAt = 0;
    };

    HeadlessAudio(Transcript& transcript, Audio& mixer) : transcript_(transcript), mixer_(mixer) {}

    /// The channels that are sounding now, oldest first.
    std::vector<Channel> live() const;

    std::optional<Sound> load(const std::string& name, const std::string& path) override;
    ChannelId play(Sound sound, double gain, bool looped) override;
    void setGain(ChannelId channel, double gain) override;
    void stop(ChannelId channel) override;

private:
    bool ended(const Channel& channel) const;
    Channel* find(ChannelId channel);

    Transcript& transcript_;
    Audio& mixer_;
    std::map<std::uint32_t, std::string> names_;
    std::map<ChannelId, Channel> channels_;
};

}  // namespace platform
