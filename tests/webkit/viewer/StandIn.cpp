// A stand-in for getwell-viewer that tells the game which signals it found blocked as it started,
// as the line that /proc gives, and ends. Like the viewer, it removes the folder that the game has
// handed it as it ends: the game may have gone by then, and then nothing else would.
//
// GETWELL_STAND_IN in its environment lets a test have it fill that folder as a web engine would
// first, and then remove it in one of two ways:
// - "killed N": it is killed (SIGKILL) the moment before its Nth removal;
// - "slow": it says "removing" once it has filled the folder, takes a tenth of a second before each
//   removal, and then says how many of the names it went to remove were gone already ("gone K").

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/Folders.h"
#include "platform/webkit/Channel.h"

namespace {

namespace fs = std::filesystem;
using platform::channel::kSocket;
using platform::channel::send;
using platform::channel::Word;

int killedAt = 0;   ///< the removal before which it is killed, or 0
bool slow = false;  ///< whether each removal waits a while
int removals = 0;
int goneAlready = 0;  ///< names that were gone as it went to remove them

void fillAsAnEngineWould(const fs::path& scratch) {
    fs::create_directories(scratch / "webkitgtk" / "deep" / "deeper");
    fs::create_directories(scratch / "cache" / "shaders");
    for (const fs::path& inside : {scratch, scratch / "webkitgtk" / "deep" / "deeper",
                                   scratch / "cache", scratch / "cache" / "shaders"}) {
        std::ofstream(inside / "file") << "cached";
    }
}

}  // namespace

extern "C" int __real_unlinkat(int folder, const char* name, int flags);
extern "C" int __wrap_unlinkat(int folder, const char* name, int flags) {
    if (++removals == killedAt) raise(SIGKILL);
    if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int removed = __real_unlinkat(folder, name, flags);
    if (removed != 0 && errno == ENOENT) ++goneAlready;
    return removed;
}

int main(int argc, char** argv) {
    if (argc != 5) return EXIT_FAILURE;
    const char* const how = std::getenv("GETWELL_STAND_IN");
    const std::string mode = how ? how : "";
    std::optional<platform::HandedFolder> scratch(std::in_place, argv[4],
                                                  platform::channel::kScratch);
    if (mode.rfind("killed ", 0) == 0 || mode == "slow") {
        fillAsAnEngineWould(argv[4]);
        killedAt = mode == "slow" ? 0 : std::atoi(mode.c_str() + 7);
        slow = mode == "slow";
        if (slow) send(kSocket, Word::Failed, "removing");
        scratch.reset();
        if (slow) send(kSocket, Word::Failed, "gone " + std::to_string(goneAlready));
    }
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line) && line.rfind("SigBlk:", 0) != 0) {
    }
    send(kSocket, Word::Failed, line);
}
