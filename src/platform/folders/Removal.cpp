#include "platform/folders/Removal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Descriptor.h"
#include "platform/folders/Looking.h"
#include "platform/folders/Result.h"
#include "platform/folders/Rights.h"

namespace platform::folders {

namespace {

/// The scratch folder's place among the mounted file systems, which nothing removed may leave, and
/// when it was made.
struct Place {
    dev_t device;
    Mount mount;
    Birth born;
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
/// stays, and so does a mount point of any kind. A folder is then entered only while it is the one
/// looked at: what another program has put in its place since stays too. Where the listing is not
/// `numbered` as a look is, a folder made before the scratch folder stays, and any other is taken
/// for the one listed only once its own listing numbers it as the listing did, which needs the
/// right to read it: one that cannot be read stays, and is given no rights.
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
    if (!numbered && entry.look->born.before(place.born)) {
        return left("it was made before the scratch folder, so another program has put it there");
    }
    auto found = findFolder(folder, name);
    if (!found) {
        const int error = found.failure().error;
        if (error == ENOENT) return;
        if (error != ENOTDIR && error != ELOOP) {
            return complain("cannot remove " + path, found.failure());
        }
    }
    if (!found || !same(found->seen, seen)) {
        return left("something else took its name after it was listed");
    }
    if (!numbered) {
        if (!found->readable) {
            return left(
                "it cannot be read, and on this file system only its own listing can tell "
                "it from a folder put in its place as it was listed");
        }
        const auto number = listedNumber(found->opened);
        if (!number) return left("it cannot be listed: " + spelled(number.failure()));
        if (*number != entry.listed) return left("something else took its name as it was listed");
    }
    // One of this user's that lacks some of the owner's rights, as under a umask that takes them,
    // could be neither listed nor emptied: it is given them, now that it is known to be the one
    // listed.
    Descriptor inner;
    if (lacksRights(found->seen)) {
        auto given = giveRights(*found, (found->seen.st_mode & ALLPERMS) | S_IRWXU);
        if (!given) return complain("cannot remove " + path, given.failure());
        inner = std::move(*given);
    } else if (found->readable) {
        inner = std::move(found->opened);
    } else {
        return complain("cannot remove " + path, found->refused);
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
    if (!empty(held, path, {folder->seen.st_dev, folder->mount, folder->born})) return;
    struct stat now {};
    if (fstat(held, &now) == 0 && now.st_nlink == 0) return;  // removed already
    const auto [above, name] = split(path);
    const auto parent = openAbove(above);
    if (!parent) return complain("cannot remove " + path, parent.failure());
    const auto naming = names(*parent, name, held);
    if (!naming) return complain("cannot remove " + path, naming.failure());
    switch (*naming) {
        case Naming::Held:
            if (unlinkat(*parent, name.c_str(), AT_REMOVEDIR) != 0) {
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
