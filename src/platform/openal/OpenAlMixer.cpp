/*
 * Plays sounds through OpenAL, either on a speaker or on a loopback device whose output render
 * collects. Each play reads the sound file again into a buffer of its own and ties it to a new
 * source; sources_ maps the channel to that source until it is stopped, or until a later play
 * finds that it has ended. Methods that touch sources bind the mixer's own context first, because
 * OpenAL's source calls act on whichever context is current.
 */
#include "platform/openal/OpenAlMixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/openal/SoundFile.h"

namespace platform {

namespace {

constexpr double kLoudestGain = 16;

/// Without a sound card, the sound libraries each complain at length. The game says it once.
class MutedStandardError {
public:
    // The duplicate keeps the real standard error reachable, so that the destructor can put it
    // back. Until then the whole process writes its errors to nowhere.
    MutedStandardError() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

/// OpenAL would place a mono sound in a room, at a level of its own choosing.
std::vector<std::int16_t> inStereo(Samples samples) {
    if (samples.channels == 2) return std::move(samples.data);
    std::vector<std::int16_t> stereo(samples.data.size() * 2);
    // Each value is written twice: the mono samples 5, 7 become 5, 5, 7, 7.
    for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = samples.data[i / 2];
    return stereo;
}

ALuint makeBuffer(Samples samples) {
    // Read before the samples are moved away.
    const int rate = samples.rate;
    const auto stereo = inStereo(std::move(samples));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(),
                 static_cast<ALsizei>(stereo.size() * sizeof(std::int16_t)), rate);
    return buffer;
}

/// Deletes a source and the buffer that it has to itself.
void releaseSource(ALuint source) {
    // The buffer's name must be fetched while the source still exists, and OpenAL refuses to
    // delete a buffer that is attached to a source, so the source goes first.
    ALint attached = 0;
    alGetSourcei(source, AL_BUFFER, &attached);
    const auto buffer = static_cast<ALuint>(attached);
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
}

void applyGain(ALuint source, double gain) {
    alSourcef(source, AL_GAIN, static_cast<ALfloat>(std::clamp(gain, 0.0, kLoudestGain)));
}

}  // namespace

/// An open device with its context.
struct OpenAlMixer::Output {
    static std::unique_ptr<OpenAlMixer> mixerOn(ALCdevice* device, std::vector<ALCint> format) {
        if (!device) return nullptr;
        format.insert(format.end(), {ALC_FREQUENCY, kRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                     ALC_HRTF_SOFT, ALC_FALSE, 0});
        // From here on the output owns the device, so a failed context closes it again.
        auto output = std::make_unique<Output>(device, alcCreateContext(device, format.data()));
        return output->context ? std::make_unique<OpenAlMixer>(std::move(output)) : nullptr;
    }

    Output(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    ~Output() {
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void bind() const { alcMakeContextCurrent(context); }

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<OpenAlMixer> OpenAlMixer::openSpeaker() {
    // Lives until the function returns, so it covers the making of the context too.
    const MutedStandardError muted;
    return Output::mixerOn(alcOpenDevice(nullptr), {});
}

std::unique_ptr<OpenAlMixer> OpenAlMixer::openLoopback() {
    const MutedStandardError muted;
    return Output::mixerOn(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
}

OpenAlMixer::OpenAlMixer(std::unique_ptr<Output> output) : output_(std::move(output)) {}

OpenAlMixer::~OpenAlMixer() {
    // The sources go while the context is still alive; output_ is destroyed only after this body.
    output_->bind();
    for (const auto& [channel, source] : sources_) releaseSource(source);
}

void OpenAlMixer::render(int frames, std::vector<std::int16_t>& samples) {
    const std::size_t start = samples.size();
    // A frame holds a left and a right value, so 3 frames add 6 values.
    samples.resize(start + static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(output_->device, samples.data() + start, frames);
}

std::optional<Sound> OpenAlMixer::load(const std::string& name, const std::string& path) {
    return sounds_.add(name, path);
}

ChannelId OpenAlMixer::play(Sound sound, double gain, bool looped) {
    output_->bind();
    // Frees the voices of sounds that have ended before a new one is asked for.
    releaseEndedSources();
    const ChannelId channel = ++lastChannel_;

    const SoundCatalog::Entry* entry = sounds_.find(sound);
    auto samples = entry ? readSound(entry->path) : std::nullopt;
    ALuint source = 0;
    if (samples) alGenSources(1, &source);
    if (source == 0) return channel;  // unreadable, or every voice is taken: it has ended at once

    alSourcei(source, AL_BUFFER, static_cast<ALint>(makeBuffer(std::move(*samples))));
    alSourcei(source, AL_LOOPING, looped);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // OpenAL's default maximum of 1 would cut off any greater gain.
    alSourcef(source, AL_MAX_GAIN, kLoudestGain);
    applyGain(source, gain);
    alSourcePlay(source);
    sources_[channel] = source;
    return channel;
}

void OpenAlMixer::setGain(ChannelId channel, double gain) {
    const auto found = sources_.find(channel);
    if (found == sources_.end()) return;
    output_->bind();
    applyGain(found->second, gain);
}

void OpenAlMixer::stop(ChannelId channel) {
    const auto found = sources_.find(channel);
    if (found == sources_.end()) return;
    output_->bind();
    releaseSource(found->second);
    sources_.erase(found);
}

void OpenAlMixer::releaseEndedSources() {
    std::erase_if(sources_, [](const auto& entry) {
        ALint state = AL_STOPPED;
        alGetSourcei(entry.second, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) releaseSource(entry.second);
        return state == AL_STOPPED;
    });
}

}  // namespace platform
