/*
 * Turns an ABC score into MIDI by running abc2midi as a child process. The result and the
 * program's remarks go to two scratch files, which are read back before they are removed on
 * return.
 */
#include "Score.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ScratchFile.h"
#include "Text.h"

namespace bake {
namespace {

/// Runs a program with its output going to `log`; true if it succeeded.
bool run(std::vector<std::string> command, const std::filesystem::path& log) {
    std::vector<char*> arguments;
    // The pointers lead into `command`, which must not change until the child is started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opened without O_CREAT, so `log` must already exist; `ScratchFile` sees to that.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY, 0);
    pid_t child = 0;
    const int error =
        posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // Waits only if the child was started. A status of 0 means a normal exit with code 0, so death
    // by a signal counts as failure.
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

std::string compileScore(const std::filesystem::path& score) {
    const ScratchFile midi(std::filesystem::temp_directory_path());
    const ScratchFile log(std::filesystem::temp_directory_path());
    const bool ran = run({GETWELL_ABC2MIDI, score, "-o", midi.path()}, log.path());
    const std::string remarks = readFile(log.path());
    if (!ran || remarks.find("Error") != std::string::npos ||
        remarks.find("Warning") != std::string::npos) {
        throw std::runtime_error("abc2midi rejects " + score.string() + ":\n" + remarks);
    }
    return readFile(midi.path());
}

}  // namespace bake
