#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "platform/DeviceError.h"
#include "platform/Folders.h"
#include "platform/folders/Looking.h"
#include "platform/folders/Making.h"
#include "platform/folders/Places.h"
#include "platform/folders/Removal.h"
#include "platform/folders/Result.h"

namespace platform {

using namespace folders;

namespace {

/// Whether the folder open under `held` is this one's to remove. The game and its viewer hold it
/// under two descriptions of their own, and whichever first sets about removing it locks its own,
/// for as long as the game holds both, and shares that lock once it is done: the other then leaves
/// the folder to it, so that what the first has left, as something that another program put in
/// place of a subfolder, stays. The game also holds the viewer's description, `ended` once the
/// viewer has ended: a lock that the viewer has not shared is then one that it was cut off under,
/// and the game takes it over.
Result<bool> claim(const std::string& path, int held, int ended = -1) {
    if (held < 0) return false;
    // Where the file system has no locks, there is nothing to tell by.
    if (flock(held, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    struct stat folder {};
    if (fstat(held, &folder) != 0) return failed("fstat");
    if (folder.st_nlink == 0) return false;  // it has gone
    if (ended >= 0 && flock(held, LOCK_SH | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return failed("flock");
        if (flock(ended, LOCK_UN) != 0) return failed("flock");
        if (flock(held, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) return failed("flock");
        } else {
            say("removing what is left of " + path +
                ", since the other program ended as it removed it");
            return true;
        }
    }
    say("left " + path + " to the other program that has set about removing it");
    return false;
}

/// Removes the folder open under `held`, last known as `path`, if `claimed` says that it is this
/// one's to remove, and says why not where that cannot be told.
bool removeIfClaimed(const std::string& path, int held, const Result<bool>& claimed) {
    if (!claimed) {
        complain("cannot remove " + path, claimed.failure());
        return false;
    }
    if (*claimed) removeHeld(path, held);
    return *claimed;
}

/// Lets the other program know that this one is done with removing the folder open under `held`,
/// which it has claimed, whatever it has left. It never waits: should the other have taken the
/// lock over meanwhile, that one has the last word.
void release(int held) {
    flock(held, LOCK_SH | LOCK_NB);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    Made made = makeOwnFolder(temporaryDir() / "getwell-XXXXXX");
    path_ = std::move(made.path);
    // The viewer's own hold on it, so that each can tell whether the other removes it.
    handed_ = Descriptor(openat(made.opened, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handed_ < 0) {
        const Failure failure = failed("openat");
        unmake(path_, made.opened);
        throw DeviceError("cannot open the folder " + path_ + ": " + spelled(failure));
    }
    held_ = std::move(made.opened);
}

TemporaryFolder::~TemporaryFolder() {
    removeIfClaimed(path_, held_, claim(path_, held_, handedToHasEnded_ ? int(handed_) : -1));
}

HandedFolder::HandedFolder(std::string path, int handed) : path_(std::move(path)) {
    const auto naming = names(path_, handed);
    if (!naming || *naming != Naming::Held) return;
    const auto found = entries(handed);
    if (found && found->names.empty()) handed_ = handed;
    if (!found) {
        say("left " + path_ + " as it is, since it cannot be listed: " + spelled(found.failure()));
    }
}

HandedFolder::~HandedFolder() {
    if (handed_ >= 0 && removeIfClaimed(path_, handed_, claim(path_, handed_))) release(handed_);
}

}  // namespace platform
