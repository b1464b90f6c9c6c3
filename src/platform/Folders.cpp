#include "platform/Folders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/DeviceError.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// The folder above the running program's.
fs::path prefix() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

/// Whether the path, itself and not what a link there points to, is the folder open under the
/// descriptor.
bool names(const std::string& path, int descriptor) {
    struct stat named {};
    struct stat held {};
    return lstat(path.c_str(), &named) == 0 && fstat(descriptor, &held) == 0 &&
           S_ISDIR(held.st_mode) && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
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

HandedFolder::HandedFolder(std::string path, int handed) : path_(std::move(path)) {
    std::error_code error;
    if (names(path_, handed) && fs::is_empty(path_, error) && !error) handed_ = handed;
}

HandedFolder::~HandedFolder() {
    if (handed_ < 0) return;
    // Something else may have taken the name meanwhile.
    if (names(path_, handed_)) {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
}

}  // namespace platform
