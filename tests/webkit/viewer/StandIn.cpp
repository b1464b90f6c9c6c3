// A stand-in for getwell-viewer that tells the game which signals it found blocked as it started,
// as the line that /proc gives, and ends. Like the viewer, it removes the folder that the game has
// handed it as it ends: the game may have gone by then, and then nothing else would.

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/Folders.h"
#include "platform/webkit/Channel.h"

int main(int argc, char** argv) {
    if (argc != 5) return EXIT_FAILURE;
    const platform::HandedFolder scratch(argv[4], platform::channel::kScratch);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line) && line.rfind("SigBlk:", 0) != 0) {
    }
    platform::channel::send(platform::channel::kSocket, platform::channel::Word::Failed, line);
}
