// getwell-viewer WIDTH HEIGHT ZOOM SCRATCH: the program behind a web view. The game starts it when
// a page opens, and it ends when the game closes the socket between them, or on Ctrl+C, SIGTERM or
// SIGHUP. It keeps its caches in the folder SCRATCH. As it ends it removes that folder, but only if
// it is the one that the game has just made for it and handed over open: a folder that is merely
// named, by hand for instance, stays. The game removes the folder too, once the viewer has ended.

#include <fcntl.h>
#include <glib-unix.h>

#include <csignal>
#include <cstdlib>

#include "platform/Folders.h"
#include "platform/webkit/viewer/Viewer.h"

namespace {

using namespace platform;

/// Set by a signal that may come before the viewer has begun to run.
bool quitting = false;

gboolean quit(gpointer) {
    quitting = true;
    if (gtk_main_level() > 0) gtk_main_quit();
    return G_SOURCE_CONTINUE;  // a second Ctrl+C must not cut the clearing up short
}

/// Lets the viewer end as it should, and clear up, on what ends a program in a terminal: a Ctrl+C
/// reaches the game and the viewer alike, and the game may be gone before the viewer. But what the
/// game was started to ignore, in the background or under nohup, the viewer ignores too. The game
/// starts it with these signals blocked, so that one that came meanwhile is taken only now.
void quitOnSignals() {
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : channel::kEndings) {
        sigaddset(&endings, ending);
        struct sigaction action {};
        if (sigaction(ending, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
        g_unix_signal_add(ending, quit, nullptr);
    }
    sigprocmask(SIG_UNBLOCK, &endings, nullptr);
}

gboolean readMessages(int socket, GIOCondition, gpointer viewer) {
    while (const auto message = channel::receive(socket)) {
        if (message->word == channel::Word::Closed) {
            gtk_main_quit();
            return G_SOURCE_REMOVE;
        }
        static_cast<Viewer*>(viewer)->obey(*message);
    }
    return G_SOURCE_CONTINUE;
}

void prepareEnvironment(const std::string& scratch) {
    // Even a session that stores nothing has libraries that fill caches.
    setenv("XDG_CACHE_HOME", scratch.c_str(), 1);
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    // A window out of sight is drawn by the processor, pixel for pixel, and no screen reader
    // could find it.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
    setenv("GDK_SCALE", "1", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("WEBKIT_A11Y_BUS_ADDRESS", "", 1);
    // WebKit's own processes have no business with the game.
    for (const int handed : {channel::kSocket, channel::kPicture, channel::kScratch}) {
        fcntl(handed, F_SETFD, FD_CLOEXEC);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return EXIT_FAILURE;
    quitOnSignals();
    const HandedFolder scratch(argv[4], channel::kScratch);
    prepareEnvironment(scratch.path());
    if (!gtk_init_check(nullptr, nullptr)) {
        channel::send(channel::kSocket, channel::Word::Failed, "a web view needs a display");
        return EXIT_FAILURE;
    }

    Viewer viewer(std::atoi(argv[1]), std::atoi(argv[2]), g_ascii_strtod(argv[3], nullptr));
    g_unix_fd_add(channel::kSocket, GIOCondition(G_IO_IN | G_IO_HUP), readMessages, &viewer);
    if (!quitting) gtk_main();
    return EXIT_SUCCESS;
}
