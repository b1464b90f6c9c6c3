#include "platform/webkit/RemoteView.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "TempFolder.h"

namespace platform {
namespace {

TEST(RemoteViewTest, StartsItsViewerWithWhatEndsItBlocked) {
    // Whatever the test's runner blocks, the game need not.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : channel::kEndings) sigaddset(&endings, ending);
    pthread_sigmask(SIG_UNBLOCK, &endings, nullptr);

    RemoteView view(1, 1, 1);
    std::optional<WebEvent> told;
    for (int wait = 0; wait < 500 && !told; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        told = view.nextEvent();
    }
    ASSERT_TRUE(told) << "the stand-in for the viewer tells nothing";
    ASSERT_EQ(told->kind, WebEvent::Kind::Failed) << told->text;
    ASSERT_EQ(told->text.rfind("SigBlk:", 0), 0u) << told->text;

    const unsigned long long blocked = std::stoull(told->text.substr(7), nullptr, 16);
    for (const int ending : channel::kEndings) {
        EXPECT_TRUE(blocked >> (ending - 1) & 1) << told->text << " leaves out " << ending;
    }
}

TEST(RemoteViewTest, HandsItsViewerAFolderThatGoesEvenWhenTheGameEndsFirst) {
    // As on a Ctrl+C, which may end the game before its viewer has even begun: only the viewer is
    // left to remove the folder, and it may take only the one handed over as the game made it.
    const TempFolder temporary;
    const pid_t game = fork();
    if (game == 0) {
        setenv("TMPDIR", temporary.path().c_str(), 1);
        { const RemoteView view(1, 1, 1); }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);

    for (int wait = 0; wait < 500 && !std::filesystem::is_empty(temporary.path()); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

}  // namespace
}  // namespace platform
