#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// A sound that is ready to be played.
struct Sound {
    std::uint32_t id = 0;
    double seconds = 0;
};

/// One playing of a sound. A channel that has ended is ignored wherever it is passed.
using ChannelId = std::uint32_t;

/// The mixer. Gain 1 is a sound as recorded; more is louder, and a limiter guards the sum.
class Audio {
public:
    virtual ~Audio() = default;

    /// Nothing if the file is missing, damaged or no sound.
    virtual std::optional<Sound> load(const std::string& name, const std::string& path) = 0;

    virtual ChannelId play(Sound sound, double gain, bool looped) = 0;
    virtual void setGain(ChannelId channel, double gain) = 0;
    virtual void stop(ChannelId channel) = 0;
};

}  // namespace platform
