#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The bytes of a file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Gives a file new content, whole or not at all, and makes the folders it lacks. Returns what went
/// wrong, if anything did.
[[nodiscard]] std::optional<std::string> replaceFile(const std::string& path,
                                                     std::string_view bytes);

/// The size of a file in bytes, or nothing if there is no such file.
std::optional<std::uintmax_t> fileSize(const std::string& path);

/// Removes a file. Returns whether it is gone.
bool removeFile(const std::string& path);

/// The paths of a folder's files in name order, or nothing if there is no such folder.
std::optional<std::vector<std::string>> listFiles(const std::string& folder);

}  // namespace platform
