// A stand-in for getwell-viewer that tells the game which signals it found blocked as it started,
// as the line that /proc gives, and ends.

#include <fstream>
#include <string>

#include "platform/webkit/Channel.h"

int main() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line) && line.rfind("SigBlk:", 0) != 0) {
    }
    platform::channel::send(platform::channel::kSocket, platform::channel::Word::Failed, line);
}
