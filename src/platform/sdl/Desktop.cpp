#include "platform/sdl/Desktop.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/Notifier.h"
#include "platform/SystemHttp.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/openal/OpenAlMixer.h"
#include "platform/openal/SilentAudio.h"
#include "platform/sdl/SdlShell.h"
#include "platform/sdl/Window.h"
#include "platform/webkit/WebKitBrowser.h"

#ifdef __SANITIZE_ADDRESS__
/// SDL's attempt to reach the desktop's message bus loses a block inside the bus's library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
/// And the sanitizer need not say so as the game ends, after the game's own last words.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace platform {

namespace {

std::unique_ptr<Audio> openAudio(Shell& shell) {
    if (auto mixer = OpenAlMixer::openSpeaker()) return mixer;
    shell.trace("no sound device: playing silently");
    return std::make_unique<SilentAudio>();
}

}  // namespace

struct Desktop::Parts {
    explicit Parts(const Options& options)
        : window(options.screen, options.fullScreen, options.timedFrames),
          shell(window, options),
          renderer(window, {window.screen().width, window.screen().height}),
          audio(options.sound ? openAudio(shell) : std::make_unique<SilentAudio>()) {}

    Window window;
    SdlShell shell;
    GlesRenderer renderer;
    std::unique_ptr<Audio> audio;
    SystemHttp http;
    WebKitBrowser browser;
    Notifier notifier;
};

Desktop::Desktop(const Options& options) : parts_(std::make_unique<Parts>(options)) {}

Desktop::~Desktop() {
#ifdef __SANITIZE_ADDRESS__
    // The game is gone by now, so its leaks show. At exit the drivers would be unloaded, and the
    // blocks that they keep for good would look like leaks too.
    __lsan_do_leak_check();
#endif
}

Platform Desktop::platform() {
    return {.shell = parts_->shell,
            .renderer = parts_->renderer,
            .audio = *parts_->audio,
            .http = parts_->http,
            .browser = parts_->browser,
            .notifier = parts_->notifier};
}

}  // namespace platform
