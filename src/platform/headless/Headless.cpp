#include "platform/headless/Headless.h"

#include "platform/SystemHttp.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/headless/HeadlessShell.h"
#include "platform/headless/Recorder.h"
#include "platform/headless/StandIns.h"
#include "platform/openal/SilentAudio.h"
#include "platform/webkit/WebKitBrowser.h"

namespace platform {

// The order of the members matters, because they are built from top to bottom and later ones hold
// references to earlier ones: options and transcript first, then the shell, and the recorder
// before the audio that plays on it.
struct Headless::Parts {
    explicit Parts(Options wanted) : options(std::move(wanted)) {}

    Options options;
    Transcript transcript;
    HeadlessShell shell{options, transcript};
    HeadlessRenderer renderer{{options.screen.width, options.screen.height}};
    SilentAudio silence;
    std::unique_ptr<Recorder> recorder =
        options.wavFile ? std::make_unique<Recorder>(transcript) : nullptr;
    HeadlessAudio audio{transcript, recorder ? static_cast<Audio&>(*recorder) : silence};
    OfflineHttp offlineHttp;
    SystemHttp realHttp;
    Http& http = options.realHttp ? static_cast<Http&>(realHttp) : offlineHttp;
    WebKitBrowser realBrowser;
    HeadlessBrowser browser{transcript, options.realWebView ? &realBrowser : nullptr};
    HeadlessNotifier notifier;
};

Headless::Headless(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {}

Headless::~Headless() = default;

Platform Headless::platform() {
    return {.shell = parts_->shell,
            .renderer = parts_->renderer,
            .audio = parts_->audio,
            .http = parts_->http,
            .browser = parts_->browser,
            .notifier = parts_->notifier};
}

void Headless::push(const Event& event) {
    parts_->shell.push(event);
}

void Headless::loseGraphicsContext() {
    parts_->renderer.loseContext();
}

bool Headless::saveWav() {
    // A recorder exists exactly when the options name a WAV file, so the dereference is reached
    // only with a path; without one nothing is written and the result is true.
    return !parts_->recorder || writeSound(parts_->recorder->recording(), *parts_->options.wavFile);
}

double Headless::now() const {
    return parts_->transcript.now();
}

const std::vector<Line>& Headless::lines() const {
    return parts_->transcript.lines();
}

void Headless::clearLines() {
    parts_->transcript.clear();
}

void Headless::onLine(std::function<void(const Line&)> listener) {
    parts_->transcript.onLine(std::move(listener));
}

int Headless::liveTextures() const {
    return parts_->renderer.liveTextures();
}

int Headless::liveChannels() const {
    return static_cast<int>(parts_->audio.live().size());
}

std::vector<std::string> Headless::soundingLoops() const {
    std::vector<std::string> names;
    for (const auto& channel : parts_->audio.live()) {
        if (channel.looped) names.push_back(channel.name);
    }
    return names;
}

std::optional<double> Headless::gainOf(const std::string& name) const {
    std::optional<double> newest;
    for (const auto& channel : parts_->audio.live()) {
        // Channels come in ascending order of id, so a later match overwrites an earlier one:
        // gains 0.2 and then 0.7 under one name give 0.7.
        if (channel.name == name) newest = channel.gain;
    }
    return newest;
}

int Headless::defaultKeyActions() const {
    return parts_->shell.defaultKeyActions();
}

OfflineHttp& Headless::offlineHttp() {
    return parts_->offlineHttp;
}

HeadlessBrowser& Headless::browser() {
    return parts_->browser;
}

HeadlessNotifier& Headless::notifier() {
    return parts_->notifier;
}

}  // namespace platform
