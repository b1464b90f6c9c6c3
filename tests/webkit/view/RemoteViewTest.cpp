#include "platform/webkit/RemoteView.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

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

}  // namespace
}  // namespace platform
