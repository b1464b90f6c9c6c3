/*
 * Answers the game's questions to its device from the options and the transcript. Scripted events
 * wait in a queue until nextEvent takes them. A sleep normally just moves the transcript's clock;
 * keepPace makes the next one wait in real time as well.
 */
#pragma once

#include <deque>

#include "platform/Shell.h"
#include "platform/headless/HeadlessOptions.h"
#include "platform/headless/Transcript.h"

namespace platform {

/// A shell whose events are pushed by a script and whose clock moves only when the game sleeps.
class HeadlessShell final : public Shell {
public:
    // Keeps references to both arguments, so they must outlive the shell.
    HeadlessShell(const HeadlessOptions& options, Transcript& transcript)
        : options_(options), transcript_(transcript) {}

    void push(const Event& event) { events_.push_back(event); }
    int defaultKeyActions() const { return defaultKeyActions_; }

    Screen screen() const override { return options_.screen; }
    std::optional<Event> nextEvent() override;
    double now() const override { return transcript_.now(); }
    void sleepUntil(double time) override;
    void keepPace() override { keepingPace_ = true; }
    std::uint64_t seed() const override { return options_.seed; }
    bool watchTilt(double) override { return options_.accelerometer; }
    // Nothing is done with the key but counting it.
    void defaultKeyAction(int) override { ++defaultKeyActions_; }
    std::string appDir() const override { return options_.appDir; }
    std::string storageDir() const override { return options_.storageDir; }
    void trace(std::string_view line) override;
    void reportMissing(std::string_view name) override;

private:
    const HeadlessOptions& options_;
    Transcript& transcript_;
    std::deque<Event> events_;
    int defaultKeyActions_ = 0;
    bool keepingPace_ = false;
};

}  // namespace platform
