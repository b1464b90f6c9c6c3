/*
 * Tells what names and folders stand for by device and inode numbers, so that a path can be
 * checked against a folder held open. A path is split, the folder above it opened, and the last
 * name looked at there without following a link. Listings look at each name relative to the open
 * folder, not by its path. They read through a descriptor of their own, so the caller's stays
 * open, and a failed system call comes back as a `Failure`.
 */
#include "platform/folders/Looking.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>

namespace platform::folders {

std::pair<std::string, std::string> split(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // "/tmp/a/" gives "/tmp" and "a", "/a" gives "/" and "a", and "a" gives "." and "a". For "/"
    // the name is empty, which `names` refuses.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

Result<Descriptor> openAbove(const std::string& above) {
    // O_PATH needs no right to read the folder, but the descriptor cannot list it either.
    Descriptor opened(open(above.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (opened < 0) return failed("open");
    return opened;
}

bool same(const struct stat& one, const struct stat& another) {
    // Inode numbers are unique only within one file system, so the device must match too.
    return one.st_dev == another.st_dev && one.st_ino == another.st_ino;
}

Result<Naming> names(int above, const std::string& name, int held) {
    struct stat named {};
    struct stat folder {};
    // "." and ".." would stand for `above` itself or its parent, and an empty name would fail with
    // ENOENT and pass for `Nothing`.
    if (name.empty() || name == "." || name == "..") return Failure{"its name", EINVAL};
    if (fstatat(above, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return Naming::Nothing;
        return failed("fstatat");
    }
    if (fstat(held, &folder) != 0) return failed("fstat");
    // If `held` is no folder, the answer is `Other` even where the name stands for that very file.
    return S_ISDIR(folder.st_mode) && same(named, folder) ? Naming::Held : Naming::Other;
}

Result<Naming> names(const std::string& path, int held) {
    const auto [above, name] = split(path);
    const auto folder = openAbove(above);
    if (!folder) return folder.failure();
    return names(*folder, name, held);
}

Result<Look> look(int folder, const char* name) {
    struct statx looked {};
    // An empty name needs AT_EMPTY_PATH, without which `statx` fails instead of looking at
    // `folder` itself.
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (*name ? 0 : AT_EMPTY_PATH);
    if (statx(folder, name, flags, STATX_BASIC_STATS | STATX_BTIME | STATX_MNT_ID, &looked) != 0) {
        return failed("statx");
    }
    Look found;
    // Joined into one number, the device can be compared with that from `fstat` in `same`. Fields
    // of `seen` that are not set here, such as the size, stay zero.
    found.seen.st_dev = makedev(looked.stx_dev_major, looked.stx_dev_minor);
    found.seen.st_ino = looked.stx_ino;
    found.seen.st_mode = looked.stx_mode;
    found.seen.st_uid = looked.stx_uid;
    found.seen.st_nlink = looked.stx_nlink;
    found.mount.known = (looked.stx_mask & STATX_MNT_ID) != 0;
    found.mount.id = found.mount.known ? looked.stx_mnt_id : 0;
    // The attributes' mask says whether the kernel reports this one at all, so false can also mean
    // that it cannot be told.
    found.mount.root = (looked.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                       (looked.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    found.born.known = (looked.stx_mask & STATX_BTIME) != 0;
    if (found.born.known) {
        found.born.seconds = looked.stx_btime.tv_sec;
        found.born.nanoseconds = looked.stx_btime.tv_nsec;
    }
    return found;
}

namespace {

/// A listing of a folder through `listed`, a descriptor of its own, which it closes in the end.
Result<DIR*> listing(int listed) {
    // On success the stream owns the descriptor and `closedir` closes it; on failure it is still
    // to be closed here.
    DIR* const list = fdopendir(listed);
    if (list) return list;
    const Failure failure = failed("fdopendir");
    close(listed);
    return failure;
}

}  // namespace

Result<Listing> entries(int folder) {
    struct stat itself {};
    if (fstat(folder, &itself) != 0) return failed("fstat");
    // A fresh opening has a reading position of its own, so the listing starts at the beginning
    // and leaves the position of `folder` alone.
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return failed("openat");
    const auto opened = listing(listed);
    if (!opened) return opened.failure();
    DIR* const list = *opened;
    Listing found;
    for (;;) {
        // The end of the listing and a failure look alike but for errno.
        errno = 0;
        const dirent* const entry = readdir(list);
        if (!entry && errno != 0) {
            const Failure failure = failed("readdir");
            closedir(list);
            return failure;
        }
        if (!entry) break;
        const std::string name = entry->d_name;
        // If "." is listed as 12 while `fstat` says 70, the listing's numbers cannot be compared
        // with those of a look.
        if (name == ".") found.numbered = entry->d_ino == itself.st_ino;
        if (name == "." || name == "..") continue;
        Listed next{name, entry->d_ino, look(folder, name.c_str())};
        // Other failures to look stay with the name in `look`, and do not end the listing.
        if (!next.look && next.look.failure().error == ENOENT) continue;  // gone already
        found.names.push_back(std::move(next));
    }
    closedir(list);
    return found;
}

Result<ino_t> listedNumber(int folder) {
    // Through the descriptor that opened it, from the listing's beginning: another one opened
    // through that would need the right to enter it.
    const int listed = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listed < 0) return failed("fcntl");
    const auto opened = listing(listed);
    if (!opened) return opened.failure();
    DIR* const list = *opened;
    // A duplicate shares its reading position with `folder`, which an earlier listing may have
    // left at the end. Reading here moves that position for both.
    rewinddir(list);
    for (;;) {
        errno = 0;
        const dirent* const entry = readdir(list);
        if (!entry) {
            // A listing that ends without a "." entry leaves errno at 0, and is reported as
            // ENOENT.
            const Failure failure = errno != 0 ? failed("readdir") : Failure{"readdir", ENOENT};
            closedir(list);
            return failure;
        }
        if (entry->d_name == std::string(".")) {
            const ino_t number = entry->d_ino;
            closedir(list);
            return number;
        }
    }
}

}  // namespace platform::folders
