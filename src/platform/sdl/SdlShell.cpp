#include "platform/sdl/SdlShell.h"

#include <iostream>
#include <random>
#include <thread>

namespace platform {

namespace {

using Seconds = std::chrono::duration<double>;

/// Set when the terminal that the game runs in has closed.
volatile std::sig_atomic_t hungUp = 0;

void noteHangUp(int) {
    hungUp = 1;
}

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
      seed_(std::random_device()()) {
    // SDL turns a Ctrl+C or a SIGTERM into a request to quit, and a closed terminal must end the
    // game as cleanly. But not if the game was started to ignore that, as under nohup.
    struct sigaction before {};
    if (sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler != SIG_DFL) return;
    struct sigaction watch {};
    watch.sa_handler = noteHangUp;
    watch.sa_flags = SA_RESTART;
    sigemptyset(&watch.sa_mask);
    if (sigaction(SIGHUP, &watch, nullptr) == 0) hangUpBefore_ = before;
}

SdlShell::~SdlShell() {
    if (hangUpBefore_) sigaction(SIGHUP, &*hangUpBefore_, nullptr);
}

std::optional<Event> SdlShell::nextEvent() {
    if (hungUp) {
        hungUp = 0;
        return Event{.kind = Event::Kind::Quit};
    }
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
