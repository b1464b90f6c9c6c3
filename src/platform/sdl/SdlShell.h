#pragma once

#include <chrono>
#include <csignal>
#include <optional>

#include "platform/Shell.h"
#include "platform/sdl/Accelerometer.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/Window.h"

namespace platform {

/// The shell of a real window: its events, the wall clock, and standard error as the trace log.
class SdlShell final : public Shell {
public:
    SdlShell(Window& window, Desktop::Options options);
    ~SdlShell() override;
    SdlShell(const SdlShell&) = delete;
    SdlShell& operator=(const SdlShell&) = delete;

    Screen screen() const override { return window_.screen(); }
    std::optional<Event> nextEvent() override;
    double now() const override;
    void sleepUntil(double time) override;
    std::uint64_t seed() const override { return seed_; }
    bool watchTilt(double interval) override { return accelerometer_.watch(interval); }
    void watchText(bool on) override;
    /// A desktop does nothing with a Back key, and a small child must not quit by it.
    void defaultKeyAction(int) override {}
    std::string appDir() const override { return options_.appDir; }
    std::string storageDir() const override { return options_.storageDir; }
    void trace(std::string_view line) override;
    void reportMissing(std::string_view name) override;

private:
    Window& window_;
    Desktop::Options options_;
    EventTranslator translator_;
    Accelerometer accelerometer_;
    std::uint64_t seed_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::optional<struct sigaction> hangUpBefore_;  ///< while a closed terminal is watched for
};

}  // namespace platform
