#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// The files under `folder` that end in `extension`, in name order; none if it is not there.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder,
                                              std::string_view extension);

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Puts `bytes` in place in one step, so that nobody ever reads half a file. A file that already
/// holds them is left alone, and what is built from it stays up to date.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace bake
