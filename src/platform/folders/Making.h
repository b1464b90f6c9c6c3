#pragma once

#include <sys/types.h>

#include <string>

#include "platform/Descriptor.h"

namespace platform::folders {

/// A folder just made for this user alone, and open.
struct Made {
    std::string path;
    Descriptor opened;
};

/// A new, empty folder for this user alone, named after `pattern` as `mkdtemp` has it. What
/// another program puts under its name as it is made stays, and another is made instead, ten times
/// at most. A folder made without some of its owner's rights is given them; one that cannot be
/// made this user's alone, or that cannot be opened or read, goes again at once. Throws a
/// `DeviceError` that says why no folder could be made.
Made makeOwnFolder(const std::string& pattern);

/// Removes the folder `path` that has just been made, once something has failed, but only if it is
/// empty and, if it is open under `opened`, still that one. It needs no descriptor more, since the
/// failure may have been that there were none to spare.
void unmake(const std::string& path, int opened);

}  // namespace platform::folders
