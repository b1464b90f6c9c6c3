/*
 * Works out where the program's folders are, from the running executable's path and from
 * environment variables, afresh on each call. It creates none of them, and only the temporary one
 * is checked to exist.
 */
#include "platform/folders/Places.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/Folders.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// The folder above the running program's.
fs::path prefix() {
    std::error_code ignored;
    // A program at /opt/x/bin/game gives /opt/x. If the link cannot be read the path is empty, and
    // what is built on it is relative.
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
    // An unset variable becomes an empty path, which is not absolute, so it falls back to HOME
    // just as a relative one does.
    const fs::path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local" / "share") / "getwell";
}

fs::path folders::temporaryDir() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::error_code error;
        if (fs::is_directory(value, error)) return value;
        // The first variable with a value decides: if it names no folder, the later ones are not
        // tried.
        break;
    }
    return "/tmp";
}

}  // namespace platform
