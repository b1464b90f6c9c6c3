#pragma once

#include <future>
#include <string>
#include <vector>

namespace platform {

/// Starts a program, without a shell. Beyond the first three file descriptors it gets `handed`
/// only, numbered from 3. The future tells whether it ran and ended well, and may be dropped.
std::future<bool> startProcess(const std::vector<std::string>& command,
                               const std::vector<int>& handed = {});

}  // namespace platform
