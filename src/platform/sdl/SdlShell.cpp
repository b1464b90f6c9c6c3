#include "platform/sdl/SdlShell.h"

#include <iostream>
#include <random>
#include <thread>

namespace platform {

namespace {

using Seconds = std::chrono::duration<double>;

/// A laptop's touch pad reports fingers too, but they are not on the picture.
bool landsOnTouchPad(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN &&
           SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

SdlShell::SdlShell(Window& window, Desktop::Options options)
    : window_(window),
      options_(std::move(options)),
      translator_({window.screen().width, window.screen().height}),
      seed_(std::random_device()()) {}

std::optional<Event> SdlShell::nextEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_RENDER_DEVICE_RESET) window_.loseContext();
        if (landsOnTouchPad(event)) continue;
        if (auto translated = translator_.translate(event, window_.size())) return translated;
    }
    return accelerometer_.read(now());
}

double SdlShell::now() const {
    return Seconds(std::chrono::steady_clock::now() - start_).count();
}

void SdlShell::sleepUntil(double time) {
    while (now() < time) std::this_thread::sleep_for(Seconds(time - now()));
}

void SdlShell::watchText(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlShell::trace(std::string_view line) {
    std::cerr << std::string(line) + '\n';
}

void SdlShell::reportMissing(std::string_view name) {
    trace("missing asset: " + std::string(name));
}

}  // namespace platform
