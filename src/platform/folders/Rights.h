#pragma once

#include <sys/stat.h>

#include "platform/Descriptor.h"
#include "platform/folders/Result.h"

namespace platform::folders {

/// A folder found by its name, itself and not what a link there points to: opened to be read where
/// its rights let this user read it, and only found where they do not.
struct Found {
    Descriptor opened;
    bool readable = false;
    struct stat seen {};     ///< what it was as it was found, before anything was changed
    Failure refused{"", 0};  ///< why it could not be opened to be read, where it could not
};

/// Finds the folder `name` in the folder `above`, or the folder with the path `name` where `above`
/// is `AT_FDCWD`.
Result<Found> findFolder(int above, const char* name);

/// Whether a folder seen so is this user's and lacks some of its owner's rights, as under a umask
/// that takes them.
bool lacksRights(const struct stat& seen);

/// Gives the folder found the mode `mode`, and hands it over opened to be read. The one rule for
/// it: a folder that could be opened to be read is changed through that descriptor; only one that
/// could not, which a descriptor can merely find, is changed by the name that /proc gives that
/// descriptor, and that needs /proc. Once it has been given the mode, `found` no longer holds it.
Result<Descriptor> giveRights(Found& found, mode_t mode);

}  // namespace platform::folders
