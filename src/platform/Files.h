#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The bytes of a file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// The paths of a folder's files in name order, or nothing if there is no such folder.
std::optional<std::vector<std::string>> listFiles(const std::string& folder);

}  // namespace platform
