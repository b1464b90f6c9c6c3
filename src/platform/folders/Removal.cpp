#include "platform/folders/Removal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Descriptor.h"
#include "platform/folders/Looking.h"
#include "platform/folders/Making.h"
#include "platform/folders/Result.h"

namespace platform::folders {

namespace {

/// The scratch folder's place among the mounted file systems, which nothing removed may leave.
struct Place {
    dev_t device;
    Mount mount;
};

bool empty(int folder, const std::string& path, const Place& place);

/// Whether what was seen is the root of a mount other than the scratch folder's own: one that
/// another file system, or another folder of the same one bound there, has put in a subfolder's
/// place.
bool mounted(const Look& seen, const Place& place) {
    if (seen.seen.st_dev != place.device || seen.mount.root) return true;
    return seen.mount.known && place.mount.known && seen.mount.id != place.mount.id;
}

/// Removes one entry of a folder, and all in it if it is a folder itself. A link goes as a link.
/// What another program has put under the entry's name between the listing and the look at it
/// stays, where the listing is `numbered` as a look is, and so does a mount point of any kind. A
/// folder is then entered only while it is the one looked at: what another program has put in its
/// place since stays too.
void removeEntry(int folder, const Listed& entry, bool numbered, const std::string& path,
                 const Place& place) {
    const auto left = [&path](const std::string& why) {
        say("left " + path + " as it is, since " + why);
    };
    if (!entry.look) return complain("cannot remove " + path, entry.look.failure());
    const struct stat& seen = entry.look->seen;
    const char* const name = entry.name.c_str();
    if (S_ISDIR(seen.st_mode) && mounted(*entry.look, place)) {
        return left("a file system or another folder is mounted there");
    }
    if (numbered && entry.listed != 0 && entry.listed != seen.st_ino) {
        return left("something else took its name as it was listed");
    }
    if (!S_ISDIR(seen.st_mode)) {
        if (unlinkat(folder, name, 0) == 0 || errno == ENOENT) return;
        if (errno != EISDIR) return complain("cannot remove " + path, failed("unlinkat"));
        return left("a folder took its name after it was listed");
    }
    // One of this user's that lacks some of the owner's rights, as under a umask that takes them,
    // could be neither listed nor emptied: it is given them, once it is known to be the one looked
    // at, and so it may have to be found without them.
    const bool lacking = seen.st_uid == geteuid() && (seen.st_mode & S_IRWXU) != S_IRWXU;
    const int how = (lacking ? O_PATH : O_RDONLY) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    Descriptor inner(openat(folder, name, how));
    if (inner < 0 && errno == ENOENT) return;
    if (inner < 0 && errno != ENOTDIR && errno != ELOOP) {
        return complain("cannot remove " + path, failed("openat"));
    }
    struct stat entered {};
    if (inner < 0 || fstat(inner, &entered) != 0 || !same(entered, seen)) {
        return left("something else took its name after it was listed");
    }
    if (lacking) {
        if (!giveRights(inner, (entered.st_mode & ALLPERMS) | S_IRWXU)) {
            return complain("cannot remove " + path, failed("chmod"));
        }
        inner = openFound(inner);
        if (inner < 0) return complain("cannot remove " + path, failed("openat"));
    }
    if (!empty(inner, path, place)) return;
    if (unlinkat(folder, name, AT_REMOVEDIR) != 0 && errno != ENOENT) {
        complain("cannot remove " + path, failed("unlinkat"));
    }
}

/// Removes all in the folder open under `folder`, which was last known as `path`. A folder that
/// cannot be listed is left as it is, since what it holds is not known; the answer is whether it
/// could be listed.
bool empty(int folder, const std::string& path, const Place& place) {
    const auto found = entries(folder);
    if (!found) {
        say("left " + path + " as it is, since it cannot be listed: " + spelled(found.failure()));
        return false;
    }
    for (const Listed& entry : found->names) {
        removeEntry(folder, entry, found->numbered, path + '/' + entry.name, place);
    }
    return true;
}

}  // namespace

void removeHeld(const std::string& path, int held) {
    const auto folder = look(held, "");
    if (!folder) return complain("cannot remove " + path, folder.failure());
    if (!empty(held, path, {folder->seen.st_dev, folder->mount})) return;
    struct stat now {};
    if (fstat(held, &now) == 0 && now.st_nlink == 0) return;  // removed already
    const auto [above, name] = split(path);
    const Descriptor parent = openAbove(above);
    const auto naming = parent < 0 ? Result<Naming>(failed("open")) : names(parent, name, held);
    if (!naming) return complain("cannot remove " + path, naming.failure());
    switch (*naming) {
        case Naming::Held:
            if (unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0) {
                complain("cannot remove " + path, failed("unlinkat"));
            }
            break;
        case Naming::Other:
            say("left " + path + " as it is, since the name stands for something else now");
            break;
        case Naming::Nothing: break;
    }
}

}  // namespace platform::folders
