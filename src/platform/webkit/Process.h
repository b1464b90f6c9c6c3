#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace platform {

/// Starts a program, without a shell. Beyond the first three file descriptors it gets `handed`
/// only, numbered from 3. The future tells whether it ran and ended well, and may be dropped.
/// `afterEnd` runs on another thread once the program has ended, however it ended, or at once if
/// it could not start: it is told whether the program is known to have ended, which it is not
/// where the wait for it failed, as when another has taken its end. The program starts with the
/// signals `blocked` blocked, as if it had done that before anything else.
std::future<bool> startProcess(const std::vector<std::string>& command,
                               const std::vector<int>& handed = {},
                               std::function<void(bool ended)> afterEnd = {},
                               const std::vector<int>& blocked = {});

}  // namespace platform
