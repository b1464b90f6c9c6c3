#pragma once

#include <string>

#include "platform/Descriptor.h"

namespace platform {

/// The application folder that was installed with the running program.
std::string defaultAppDir();

/// The folder of the backends that are loaded only when they are needed.
std::string moduleDir();

/// The user's folder for what the game stores.
std::string defaultStorageDir();

/// A new, empty folder in the temporary folder (TMPDIR, or /tmp when that names no folder), for
/// this user alone, which is removed with everything in it when this object goes. It is held open
/// meanwhile, and only the folder so held goes: should its name have come to stand for another
/// folder, that one stays, and so does whatever takes its name as it is made, when another is made
/// instead. A folder made without some of the owner's rights, as under a umask that takes them, is
/// given them; one that cannot be made this user's alone, as on a file system without modes, goes
/// again at once, and the constructor throws a `DeviceError` that says why.
///
/// The folder may be handed to another program, through `descriptor()`, which removes it as a
/// `HandedFolder`. Whichever of the two sets about removing it first is its only remover: the other
/// leaves it to that one, and to what that one has left in it. But once it is told that the other
/// program has ended, it removes what that one set about removing and did not finish.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    /// The folder, open for as long as this object lives, to hand to the program that is to
    /// remove it as a `HandedFolder`.
    int descriptor() const { return handed_; }
    /// Tells it that the program it was handed to has ended, however it ended, or never started.
    void handedToHasEnded() { handedToHasEnded_ = true; }

private:
    std::string path_;
    Descriptor held_;    ///< this object's own hold on the folder
    Descriptor handed_;  ///< the other program's
    bool handedToHasEnded_ = false;
};

/// A folder that another program has just made for this one, named by `path` and handed over open
/// under the file descriptor `handed`, which stays the caller's. It is removed with everything in
/// it when this object goes, but only if the two named one and the same folder and that was empty:
/// a folder that is merely named, or one that holds something already, is left as it is. The path
/// must name the folder itself, not a link to it. Nor is it removed if the `TemporaryFolder` that
/// handed it over has set about removing it first.
class HandedFolder {
public:
    HandedFolder(std::string path, int handed);
    ~HandedFolder();
    HandedFolder(const HandedFolder&) = delete;
    HandedFolder& operator=(const HandedFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int handed_ = -1;  ///< while the folder is ours
};

}  // namespace platform
