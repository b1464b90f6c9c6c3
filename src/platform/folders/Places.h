#pragma once

#include <filesystem>

namespace platform::folders {

/// The temporary folder: TMPDIR, as the standard library would have it, but what names no folder
/// counts as unset, and then /tmp.
std::filesystem::path temporaryDir();

}  // namespace platform::folders
