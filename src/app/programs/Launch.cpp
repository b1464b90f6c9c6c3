/*
 * Turns the command line into a running game. The options are read before a window opens, so the
 * help, a mistake or a bare check ends the program early. The exit status is 0 after a normal run,
 * the help or a check, 2 after bad usage and 1 after a device error.
 */
#include "app/programs/Launch.h"

#include <iostream>

#include "app/Main.h"
#include "app/programs/CommandLine.h"
#include "engine/Runtime.h"
#include "game/core/Edition.h"
#include "platform/DeviceError.h"
#include "platform/sdl/Desktop.h"

namespace game {

int launch(int argc, const char* const* argv,
           const std::function<std::unique_ptr<Edition>()>& makeEdition) {
    CommandLine options("Get Well Soon: play doctor and make three children well again.");
    bool fullScreen = false;
    options.add_flag("--fullscreen", fullScreen, "Fill the display");
    // Not in the help: ./play asks it so that it can answer a mistake with its own usage, before
    // the window opens.
    bool onlyCheck = false;
    options.add_flag("--check-options", onlyCheck)->group("");
    if (const auto status = options.read(argc, argv)) return *status;
    if (onlyCheck) return 0;

    try {
        // The order of these four matters: each uses those above it, and they are destroyed in
        // reverse, so Main goes first and the desktop last.
        platform::Desktop desktop(
            {.screen = options.screen,
             .fullScreen = fullScreen,
             .appDir = options.appDir,
             .storageDir = options.storageDir.value_or(platform::defaultStorageDir())});
        engine::Runtime runtime(desktop.platform());
        const auto edition = makeEdition();
        const Main main(runtime, *edition);
        runtime.run();
        return 0;
    } catch (const platform::DeviceError& error) {
        std::cerr << options.get_name() << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace game
