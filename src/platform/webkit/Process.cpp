#include "platform/webkit/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <thread>

#include "platform/Ready.h"

namespace platform {

namespace {

constexpr int kFirstHanded = 3;

void handOver(posix_spawn_file_actions_t& actions, const std::vector<int>& handed) {
    // By way of spare numbers, since one of them may stand where another is to go.
    const int count = static_cast<int>(handed.size());
    const int spare = kFirstHanded + count + (count > 0 ? std::ranges::max(handed) : 0);
    for (int i = 0; i < count; ++i)
        posix_spawn_file_actions_adddup2(&actions, handed[i], spare + i);
    for (int i = 0; i < count; ++i) {
        posix_spawn_file_actions_adddup2(&actions, spare + i, kFirstHanded + i);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, kFirstHanded + count);
    // Standard output may be a replay's transcript.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
}

/// The new program's mask is set between the fork and the exec, so that none of these can reach it
/// before it is ready for them.
void holdSignals(posix_spawnattr_t& attributes, const std::vector<int>& blocked) {
    if (blocked.empty()) return;
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    for (const int signal : blocked) sigaddset(&mask, signal);
    posix_spawnattr_setsigmask(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
}

}  // namespace

std::future<bool> startProcess(const std::vector<std::string>& command,
                               const std::vector<int>& handed,
                               std::function<void(bool ended)> afterEnd,
                               const std::vector<int>& blocked) {
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    handOver(actions, handed);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    holdSignals(attributes, blocked);
    pid_t process = 0;
    const int error =
        posix_spawnp(&process, words[0], &actions, &attributes, words.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        if (afterEnd) afterEnd(true);
        return ready(false);
    }

    std::packaged_task<bool()> wait([process, afterEnd = std::move(afterEnd)] {
        int status = 0;
        // A signal whose handler does not restart what it interrupts may land in this thread.
        pid_t waited = 0;
        do {
            waited = waitpid(process, &status, 0);
        } while (waited < 0 && errno == EINTR);
        if (afterEnd) afterEnd(waited == process);
        return waited == process && status == 0;
    });
    auto outcome = wait.get_future();
    std::thread(std::move(wait)).detach();
    return outcome;
}

}  // namespace platform
