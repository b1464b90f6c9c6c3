/*
 * Opens folders without following a link in their name, and changes their modes through what was
 * opened, so that a rename in between cannot turn the change to another folder. Whether the first
 * open could read the folder decides which way its mode is changed later.
 */
#include "platform/folders/Rights.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace platform::folders {

Result<Found> findFolder(int above, const char* name) {
    constexpr int kFolder = O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    Found found;
    found.opened = Descriptor(openat(above, name, O_RDONLY | kFolder));
    found.readable = found.opened >= 0;
    if (!found.readable) {
        if (errno != EACCES) return failed("openat");
        found.refused = failed("openat");
        // O_PATH needs no right to read the folder itself. Such a descriptor serves for fstat and
        // as a starting point for openat, but not for listing or fchmod.
        found.opened = Descriptor(openat(above, name, O_PATH | kFolder));
        if (found.opened < 0) return failed("openat");
    }
    if (fstat(found.opened, &found.seen) != 0) return failed("fstat");
    return found;
}

bool lacksRights(const struct stat& seen) {
    return seen.st_uid == geteuid() && (seen.st_mode & S_IRWXU) != S_IRWXU;
}

Result<Descriptor> giveRights(Found& found, mode_t mode) {
    if (found.readable) {
        if (fchmod(found.opened, mode) != 0) return failed("fchmod");
        return std::move(found.opened);
    }
    // The link in /proc leads to the very folder that the descriptor holds, whatever its name is
    // by now.
    const std::string named = "/proc/self/fd/" + std::to_string(int(found.opened));
    if (chmod(named.c_str(), mode) != 0) return failed("chmod");
    // This must follow the chmod, since only the new mode may let the folder be read.
    Descriptor opened(openat(found.opened, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened < 0) return failed("openat");
    found.opened = Descriptor();
    return opened;
}

}  // namespace platform::folders
