#pragma once

#include <map>
#include <vector>

#include "platform/Audio.h"
#include "platform/headless/Transcript.h"

namespace platform {

/// A mixer that plays nothing: it writes down what is played and knows what would still sound.
class HeadlessAudio final : public Audio {
public:
    struct Channel {
        std::string name;
        double gain = 1;
        bool looped = false;
        double endsAt = 0;
    };

    explicit HeadlessAudio(Transcript& transcript) : transcript_(transcript) {}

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
    std::map<std::string, Sound> soundsByPath_;
    std::map<std::uint32_t, std::string> names_;
    std::map<ChannelId, Channel> channels_;
    ChannelId lastChannel_ = 0;
};

}  // namespace platform
