#include "platform/webkit/RemoteView.h"

#include <gmock/gmock.h>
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
#include <vector>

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

/// A test's own temporary folder, with the stand-in for the viewer told how to remove what it is
/// handed, and both as they were again afterwards.
class ScratchTest : public testing::Test {
protected:
    ScratchTest() {
        if (const char* was = std::getenv("TMPDIR")) was_ = was;
        setenv("TMPDIR", temporary_.path().c_str(), 1);
    }
    ~ScratchTest() override {
        unsetenv("GETWELL_STAND_IN");
        if (was_) {
            setenv("TMPDIR", was_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

    static void removing(const char* how) { setenv("GETWELL_STAND_IN", how, 1); }

    /// The next event that the view tells within five seconds.
    static std::optional<WebEvent> told(RemoteView& view) {
        std::optional<WebEvent> event;
        for (int wait = 0; wait < 500 && !event; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            event = view.nextEvent();
        }
        return event;
    }

    /// What is in the test's temporary folder once it has had five seconds to go.
    std::vector<std::string> left() const {
        std::vector<std::string> found;
        for (int wait = 0; wait < 500; ++wait) {
            found.clear();
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(temporary_.path())) {
                found.push_back(entry.path().lexically_relative(temporary_.path()));
            }
            if (found.empty()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return found;
    }

private:
    const TempFolder temporary_;
    std::optional<std::string> was_;
};

TEST_F(ScratchTest, AViewerKilledAsItRemovesItsFolderLeavesNothing) {
    // All that the stand-in fills its folder with takes nine removals, and the folder a tenth.
    for (const char* killed : {"killed 1", "killed 3", "killed 10"}) {
        removing(killed);
        testing::internal::CaptureStderr();
        {
            RemoteView view(1, 1, 1);
            const auto event = told(view);
            ASSERT_TRUE(event) << killed;
            EXPECT_EQ(event->text, "the web viewer is not running") << killed;
        }
        const auto found = left();
        const std::string trace = testing::internal::GetCapturedStderr();

        EXPECT_THAT(found, testing::IsEmpty()) << killed << '\n' << trace;
        EXPECT_THAT(trace, testing::HasSubstr("removing what is left of")) << killed;
    }
}

/// Does nothing, but ends a wait in the thread that it lands in.
void interrupt(int) {}

TEST_F(ScratchTest, ASignalInTheThreadThatWaitsForTheViewerLetsOnlyTheViewerRemoveItsFolder) {
    // As the windowing library's handlers of Ctrl+C and SIGTERM are, without SA_RESTART.
    struct sigaction handler {};
    struct sigaction was {};
    handler.sa_handler = interrupt;
    sigemptyset(&handler.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &handler, &was), 0);
    sigset_t signal;
    sigemptyset(&signal);
    sigaddset(&signal, SIGUSR1);
    pthread_sigmask(SIG_UNBLOCK, &signal, nullptr);

    removing("slow");
    testing::internal::CaptureStderr();
    std::optional<WebEvent> gone;
    {
        RemoteView view(1, 1, 1);
        // Only the thread that waits for the viewer, started unblocked, can take it now.
        pthread_sigmask(SIG_BLOCK, &signal, nullptr);
        const auto started = told(view);
        if (started && started->text == "removing") {
            // For as long as the viewer removes, a second at the least.
            for (int sent = 0; sent < 40; ++sent) {
                kill(getpid(), SIGUSR1);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            gone = told(view);
        }
        EXPECT_TRUE(started && started->text == "removing");
    }
    const auto found = left();
    const std::string trace = testing::internal::GetCapturedStderr();
    pthread_sigmask(SIG_UNBLOCK, &signal, nullptr);
    sigaction(SIGUSR1, &was, nullptr);

    ASSERT_TRUE(gone) << trace;
    EXPECT_EQ(gone->text, "gone 0") << trace;
    EXPECT_THAT(trace, testing::Not(testing::HasSubstr("removing what is left of")));
    EXPECT_THAT(found, testing::IsEmpty()) << trace;
}

}  // namespace
}  // namespace platform
