#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Shell.h"
#include "platform/headless/HeadlessOptions.h"
#include "platform/headless/Png.h"
#include "platform/headless/Transcript.h"

namespace platform {

class HeadlessBrowser;
class HeadlessNotifier;
class OfflineHttp;

/// A device without window or loudspeaker, for tests and replays. Its clock is virtual and its
/// chance seeded, so the same events always give the same run. It must outlive the game on it.
class Headless {
public:
    using Options = HeadlessOptions;

    explicit Headless(Options options = {});
    ~Headless();

    Platform platform();

    /// Queues an event for the game's next turn.
    void push(const Event& event);
    void loseGraphicsContext();
    /// Writes the sound so far to the options' WAV file, if they name one. False if that fails.
    bool saveWav();
    double now() const;

    /// Every sound, trace line and missing asset so far.
    const std::vector<Line>& lines() const;
    void clearLines();
    /// Calls `listener` with each new line.
    void onLine(std::function<void(const Line&)> listener);

    int liveTextures() const;
    int liveChannels() const;
    /// The names of the loops that are playing, oldest first.
    std::vector<std::string> soundingLoops() const;
    /// The gain of the newest live channel of a sound; nothing if it is not sounding.
    std::optional<double> gainOf(const std::string& name) const;
    /// How many keys the game has left to the device.
    int defaultKeyActions() const;

    OfflineHttp& offlineHttp();
    HeadlessBrowser& browser();
    HeadlessNotifier& notifier();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
