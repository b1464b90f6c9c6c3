#include "platform/webkit/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

}  // namespace

std::future<bool> startProcess(const std::vector<std::string>& command,
                               const std::vector<int>& handed, std::function<void()> afterEnd) {
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    handOver(actions, handed);
    pid_t process = 0;
    const int error = posix_spawnp(&process, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        if (afterEnd) afterEnd();
        return ready(false);
    }

    std::packaged_task<bool()> wait([process, afterEnd = std::move(afterEnd)] {
        int status = 0;
        const bool ended = waitpid(process, &status, 0) == process && status == 0;
        if (afterEnd) afterEnd();
        return ended;
    });
    auto outcome = wait.get_future();
    std::thread(std::move(wait)).detach();
    return outcome;
}

}  // namespace platform
