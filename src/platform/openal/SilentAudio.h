#pragma once

#include "platform/Audio.h"
#include "platform/openal/SoundCatalog.h"

namespace platform {

/// The mixer of a device without a loudspeaker. Sounds keep their lengths, which the game waits on.
class SilentAudio final : public Audio {
public:
    std::optional<Sound> load(const std::string& name, const std::string& path) override {
        return sounds_.add(name, path);
    }
    ChannelId play(Sound, double, bool) override { return ++lastChannel_; }
    void setGain(ChannelId, double) override {}
    void stop(ChannelId) override {}

private:
    SoundCatalog sounds_;
    ChannelId lastChannel_ = 0;
};

}  // namespace platform
