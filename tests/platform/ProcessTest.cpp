#include "platform/webkit/Process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <string>

#include "platform/webkit/Channel.h"

namespace platform {
namespace {

/// The signals that a program started so finds blocked, as its status in /proc tells.
sigset_t blockedIn(const std::vector<int>& blocked) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    // Not by way of a shell, which would clear the mask.
    const bool ran = startProcess({"sed", "-n", "s/^SigBlk:\\s*//w /dev/fd/3", "/proc/self/status"},
                                  {ends[1]}, {}, blocked)
                         .get();
    close(ends[1]);
    EXPECT_TRUE(ran);
    char line[64] = {};
    EXPECT_GT(read(ends[0], line, sizeof line - 1), 0);
    close(ends[0]);

    unsigned long long bits = 0;
    std::istringstream(line) >> std::hex >> bits;
    sigset_t mask;
    sigemptyset(&mask);
    for (int signal = 1; signal < 64; ++signal) {
        if (bits >> (signal - 1) & 1) sigaddset(&mask, signal);
    }
    return mask;
}

TEST(ProcessTest, TheViewerStartsWithWhatEndsItBlockedAndOthersWithNothing) {
    const sigset_t viewer = blockedIn(channel::kEndings);
    for (const int ending : channel::kEndings) EXPECT_TRUE(sigismember(&viewer, ending)) << ending;
    EXPECT_FALSE(sigismember(&viewer, SIGUSR1));

    const sigset_t other = blockedIn({});
    for (const int ending : channel::kEndings) EXPECT_FALSE(sigismember(&other, ending)) << ending;
}

}  // namespace
}  // namespace platform
