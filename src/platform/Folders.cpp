#include "platform/Folders.h"

#include <cstdlib>
#include <filesystem>

#include "platform/DeviceError.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// The folder above the running program's.
fs::path prefix() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

}  // namespace

std::string defaultAppDir() {
    return prefix() / "share" / "getwell";
}

std::string moduleDir() {
    return prefix() / "lib" / "getwell";
}

std::string defaultStorageDir() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return fs::path(value ? value : "");
    };
    const fs::path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local" / "share") / "getwell";
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "getwell-XXXXXX") {
    if (!mkdtemp(path_.data())) throw DeviceError("cannot make the folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace platform
