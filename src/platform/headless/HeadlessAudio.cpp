/*
 * Notes sounds as they start or are stopped, passes the calls on to the mixer, and works out from
 * the virtual clock which channels still sound. The mixer is never asked whether a channel has
 * ended; the length of the sound decides.
 */
#include "platform/headless/HeadlessAudio.h"

namespace platform {

std::vector<HeadlessAudio::Channel> HeadlessAudio::live() const {
    std::vector<Channel> live;
    for (const auto& [id, channel] : channels_) {
        if (!ended(channel)) live.push_back(channel);
    }
    return live;
}

std::optional<Sound> HeadlessAudio::load(const std::string& name, const std::string& path) {
    const auto sound = mixer_.load(name, path);
    if (sound) names_[sound->id] = name;
    return sound;
}

ChannelId HeadlessAudio::play(Sound sound, double gain, bool looped) {
    const auto name = names_.find(sound.id);
    // A sound that was not loaded here leaves no line and never reaches the mixer.
    if (name == names_.end()) return 0;

    std::erase_if(channels_, [this](const auto& entry) { return ended(entry.second); });
    const ChannelId channel = mixer_.play(sound, gain, looped);
    // Played at 2.0 seconds, a sound of 1.5 seconds has ended once the clock reads 3.5; a loop
    // ignores this time.
    channels_[channel] = {.name = name->second,
                          .gain = gain,
                          .looped = looped,
                          .endsAt = transcript_.now() + sound.seconds};
    transcript_.add(looped ? "loop" : "sound", name->second);
    return channel;
}

void HeadlessAudio::setGain(ChannelId channel, double gain) {
    mixer_.setGain(channel, gain);
    if (Channel* sounding = find(channel)) sounding->gain = gain;
}

void HeadlessAudio::stop(ChannelId channel) {
    mixer_.stop(channel);
    // A sound that has run out by itself gets no stop line.
    const Channel* sounding = find(channel);
    if (!sounding) return;
    transcript_.add("stop", sounding->name);
    channels_.erase(channel);
}

bool HeadlessAudio::ended(const Channel& channel) const {
    return !channel.looped && transcript_.now() >= channel.endsAt;
}

HeadlessAudio::Channel* HeadlessAudio::find(ChannelId channel) {
    const auto found = channels_.find(channel);
    return found == channels_.end() || ended(found->second) ? nullptr : &found->second;
}

}  // namespace platform
