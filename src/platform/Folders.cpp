#include "platform/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "platform/DeviceError.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// How many folders are made at most, when another program takes the name of each as it is made.
constexpr int kMakings = 10;

/// The folder above the running program's.
fs::path prefix() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

/// Writes a line to the trace log.
void say(const std::string& line) {
    std::cerr << line + '\n';
}

/// A call that failed, and the error that it gave.
struct Failure {
    const char* call;
    int error;
};

/// The call `call` that has just failed.
Failure failed(const char* call) {
    return {call, errno};
}

std::string spelled(const Failure& failure) {
    return std::string(std::strerror(failure.error)) + " (" + failure.call + ")";
}

/// What a step gives, or the call that failed in it.
template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : failure_(failure) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    const Failure& failure() const { return failure_; }

private:
    std::optional<T> value_;
    Failure failure_{"", 0};
};

/// Writes to the trace log what could not be done, and why.
void complain(const std::string& what, const Failure& failure) {
    say(what + ": " + spelled(failure));
}

/// The folder in which a path's last name lies, and that name. Slashes at the end go first: with
/// them, a path to a link would stand for what the link points to.
std::pair<std::string, std::string> split(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

/// What a name in a folder stands for, told beside a folder held open.
struct Naming {
    enum Answer { Held, Other, Nothing, Unknown };
    Answer answer;
    Failure failure{"", 0};  ///< why the answer is unknown
};

/// Whether two looks at files saw the same one.
bool same(const struct stat& one, const struct stat& another) {
    return one.st_dev == another.st_dev && one.st_ino == another.st_ino;
}

/// What `name` in the folder `above`, itself and not what a link there points to, is beside the
/// folder open under `held`.
Naming names(int above, const std::string& name, int held) {
    struct stat named {};
    struct stat folder {};
    if (name.empty() || name == "." || name == "..") return {Naming::Unknown, {"its name", EINVAL}};
    if (fstatat(above, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return {errno == ENOENT ? Naming::Nothing : Naming::Unknown, failed("fstatat")};
    }
    if (fstat(held, &folder) != 0) return {Naming::Unknown, failed("fstat")};
    return {S_ISDIR(folder.st_mode) && same(named, folder) ? Naming::Held : Naming::Other};
}

/// The folder in which a path lies, opened only to find names in it: a temporary folder may be one
/// that anyone can write in but only its owner can list.
Descriptor openAbove(const std::string& above) {
    return Descriptor(open(above.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

Naming names(const std::string& path, int held) {
    const auto [above, name] = split(path);
    const Descriptor folder = openAbove(above);
    if (folder < 0) return {Naming::Unknown, failed("open")};
    return names(folder, name, held);
}

/// Where a file lies among the mounted file systems: what a look with `statx` tells of it.
struct Mount {
    std::uint64_t id = 0;
    bool known = false;  ///< whether the kernel tells the mount's id
    bool root = false;   ///< whether it is the root of a mount
};

/// Looks at `name` in the folder `folder`, itself and not what a link there points to, or at that
/// folder itself when the name is empty. False, with errno set, if it cannot be looked at.
bool look(int folder, const char* name, struct stat& seen, Mount& mount) {
    struct statx looked {};
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (*name ? 0 : AT_EMPTY_PATH);
    if (statx(folder, name, flags, STATX_BASIC_STATS | STATX_MNT_ID, &looked) != 0) return false;
    seen = {};
    seen.st_dev = makedev(looked.stx_dev_major, looked.stx_dev_minor);
    seen.st_ino = looked.stx_ino;
    seen.st_mode = looked.stx_mode;
    seen.st_uid = looked.stx_uid;
    seen.st_nlink = looked.stx_nlink;
    mount.known = (looked.stx_mask & STATX_MNT_ID) != 0;
    mount.id = mount.known ? looked.stx_mnt_id : 0;
    mount.root = (looked.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                 (looked.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return true;
}

/// A name found in a folder, and what it stood for as it was found.
struct Listed {
    std::string name;
    ino_t listed = 0;  ///< the inode that the listing gave the name
    struct stat seen {};
    Mount mount;
    int error = 0;  ///< why it could not be looked at
};

/// What is in a folder, each name looked at as soon as it is found.
struct Listing {
    std::vector<Listed> names;
    /// Whether the listing numbers inodes as a look does, so that the number it gives a name tells
    /// what it found there. An overlay whose layers lie on other file systems than it gives its
    /// listing the layers' own numbers; where that is so, the listing's "." is numbered otherwise
    /// than the folder itself.
    bool numbered = false;
};

/// What is in the folder open under `folder`, if all of it can be listed.
Result<Listing> entries(int folder) {
    struct stat itself {};
    if (fstat(folder, &itself) != 0) return failed("fstat");
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return failed("openat");
    DIR* const list = fdopendir(listed);
    if (!list) {
        const Failure failure = failed("fdopendir");
        close(listed);
        return failure;
    }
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
        Listed next{entry->d_name, entry->d_ino};
        if (next.name == ".") found.numbered = next.listed == itself.st_ino;
        if (next.name == "." || next.name == "..") continue;
        if (!look(folder, next.name.c_str(), next.seen, next.mount)) {
            if (errno == ENOENT) continue;  // gone already
            next.error = errno;
        }
        found.names.push_back(std::move(next));
    }
    closedir(list);
    return found;
}

/// The scratch folder's place among the mounted file systems, which nothing removed may leave.
struct Place {
    dev_t device;
    Mount mount;
};

bool empty(int folder, const std::string& path, const Place& place);

/// Gives the file found under `found` the mode `mode`. What is found without the right to read it
/// can be changed only by the name that the system gives it.
bool giveRights(int found, mode_t mode) {
    const std::string held = "/proc/self/fd/" + std::to_string(found);
    return chmod(held.c_str(), mode) == 0;
}

/// The folder found under `found`, opened to be read.
Descriptor openFound(int found) {
    return Descriptor(openat(found, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

/// Whether what was listed is the root of a mount other than the scratch folder's own: one that
/// another file system, or another folder of the same one bound there, has put in a subfolder's
/// place.
bool mounted(const Listed& entry, const Place& place) {
    if (entry.seen.st_dev != place.device || entry.mount.root) return true;
    return entry.mount.known && place.mount.known && entry.mount.id != place.mount.id;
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
    if (entry.error != 0) return complain("cannot remove " + path, {"statx", entry.error});
    const char* const name = entry.name.c_str();
    if (S_ISDIR(entry.seen.st_mode) && mounted(entry, place)) {
        return left("a file system or another folder is mounted there");
    }
    if (numbered && entry.listed != 0 && entry.listed != entry.seen.st_ino) {
        return left("something else took its name as it was listed");
    }
    if (!S_ISDIR(entry.seen.st_mode)) {
        if (unlinkat(folder, name, 0) == 0 || errno == ENOENT) return;
        if (errno != EISDIR) return complain("cannot remove " + path, failed("unlinkat"));
        return left("a folder took its name after it was listed");
    }
    // One of this user's that lacks some of the owner's rights, as under a umask that takes them,
    // could be neither listed nor emptied: it is given them, once it is known to be the one looked
    // at, and so it may have to be found without them.
    const bool lacking =
        entry.seen.st_uid == geteuid() && (entry.seen.st_mode & S_IRWXU) != S_IRWXU;
    const int how = (lacking ? O_PATH : O_RDONLY) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    Descriptor inner(openat(folder, name, how));
    if (inner < 0 && errno == ENOENT) return;
    if (inner < 0 && errno != ENOTDIR && errno != ELOOP) {
        return complain("cannot remove " + path, failed("openat"));
    }
    struct stat entered {};
    if (inner < 0 || fstat(inner, &entered) != 0 || !same(entered, entry.seen)) {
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

/// Removes all in the folder open under `folder`, which was last known as `path`. Everything is
/// reached through the folder's descriptor, so that no renaming or link can lead elsewhere. A
/// folder that cannot be listed is left as it is, since what it holds is not known; the answer is
/// whether it could be listed.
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

/// Removes all in the folder open under `held`, and then its name `path`, but only while that still
/// stands for it: a folder put in its place meanwhile stays, and so does the held one, emptied,
/// under whatever name it has now.
void removeHeld(const std::string& path, int held) {
    struct stat folder {};
    Mount mount;
    if (!look(held, "", folder, mount)) return complain("cannot remove " + path, failed("statx"));
    if (!empty(held, path, {folder.st_dev, mount})) return;
    if (fstat(held, &folder) == 0 && folder.st_nlink == 0) return;  // removed already
    const auto [above, name] = split(path);
    const Descriptor parent = openAbove(above);
    const Naming naming =
        parent < 0 ? Naming{Naming::Unknown, failed("open")} : names(parent, name, held);
    switch (naming.answer) {
        case Naming::Held:
            if (unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0) {
                complain("cannot remove " + path, failed("unlinkat"));
            }
            break;
        case Naming::Other:
            say("left " + path + " as it is, since the name stands for something else now");
            break;
        case Naming::Unknown: complain("cannot remove " + path, naming.failure); break;
        case Naming::Nothing: break;
    }
}

/// Removes the folder `path` that has just been made, once something has failed, but only if it is
/// empty and, if it is open under `opened`, still that one. It needs no descriptor more, since the
/// failure may have been that there were none to spare.
void unmake(const std::string& path, int opened) {
    struct stat named {};
    struct stat folder {};
    if (opened >= 0 && (fstatat(AT_FDCWD, path.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
                        fstat(opened, &folder) != 0 || !same(named, folder))) {
        return;
    }
    rmdir(path.c_str());
}

/// The folder `path`, which a umask has made without its owner's right to read it, as the first
/// attempt to open it found, with `refused`: opened once it has been given its owner's rights, if
/// it is this user's and shut to others.
Result<Descriptor> openUnreadable(const std::string& path, const Failure& refused) {
    const Descriptor found(open(path.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (found < 0) return failed("open");
    struct stat folder {};
    if (fstat(found, &folder) != 0) return failed("fstat");
    if (folder.st_uid != geteuid() || (folder.st_mode & (S_IRWXG | S_IRWXO)) != 0) return refused;
    if (!giveRights(found, S_IRWXU)) return failed("chmod");
    Descriptor opened = openFound(found);
    if (opened < 0) return failed("openat");
    return opened;
}

/// What a folder just made and opened turned out to be.
struct Verdict {
    enum Answer {
        Ours,    ///< this user's alone, and empty, as `mkdtemp` makes it or as it has been made now
        Taken,   ///< something else that another program put under its name, to be left as it is
        Unfit,   ///< the folder made, which cannot be made this user's alone
        Unread,  ///< the folder made, which cannot be looked at
    };
    Answer answer;
    std::string why{};       ///< why it was taken, or cannot be this user's alone
    Failure failure{"", 0};  ///< why it cannot be looked at
};

std::string octal(mode_t mode) {
    char spelled[8];
    std::snprintf(spelled, sizeof spelled, "%04o", static_cast<unsigned>(mode & ALLPERMS));
    return spelled;
}

/// What the folder just made as `path` and opened under `opened` is. Only what no umask and no
/// file system can make of a folder counts as taken, since only another program can cause it and
/// the next folder made is likely to be as it should be: what is not a folder, a folder of another
/// user's, one with something in it, or one open to others on a file system that keeps modes. A
/// folder of this user's that is empty and shut to others, but lacks some of the owner's own
/// rights, as under a umask that takes them, is given them. One whose file system gives it another
/// owner, or keeps it open to others, cannot be this user's alone, and neither could the next.
Verdict judge(const std::string& path, int opened) {
    struct stat folder {};
    if (fstat(opened, &folder) != 0) return {Verdict::Unread, {}, failed("fstat")};
    if (!S_ISDIR(folder.st_mode)) return {Verdict::Taken, "something else took its name"};
    if (folder.st_uid != geteuid()) {
        // Where the file system has no owners, it gives its folders all to one user.
        struct stat above {};
        if (stat(split(path).first.c_str(), &above) == 0 && above.st_dev == folder.st_dev &&
            above.st_uid == folder.st_uid) {
            return {Verdict::Unfit, "its file system gives every folder in " + split(path).first +
                                        " to user " + std::to_string(folder.st_uid)};
        }
        return {Verdict::Taken, "a folder of another user's took its name"};
    }
    const mode_t rights = folder.st_mode & ACCESSPERMS;
    const bool shut = (rights & (S_IRWXG | S_IRWXO)) == 0;
    const Verdict open{Verdict::Taken, "a folder open to others took its name"};
    if (!shut) {
        const auto names = entries(opened);
        if (!names || !names->names.empty()) return open;
    }
    // What rights it lacks go first, since they may be those to read it.
    int error = 0;
    struct stat now = folder;
    if (rights != S_IRWXU) {
        error = fchmod(opened, S_IRWXU) == 0 ? 0 : errno;
        if (error == 0 && fstat(opened, &now) != 0) {
            return {Verdict::Unread, {}, failed("fstat")};
        }
    }
    const auto restore = [&] {
        if (rights != S_IRWXU) fchmod(opened, folder.st_mode & ALLPERMS);
    };
    const bool given = (now.st_mode & ACCESSPERMS) == S_IRWXU;
    if (given && !shut) {
        // This file system keeps modes, so it was not `mkdtemp` that opened this folder to others:
        // it goes back as it was, for the program that put it there.
        restore();
        return open;
    }
    if (!given) {
        return {Verdict::Unfit,
                "its file system keeps it at mode " + octal(now.st_mode) +
                    (error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string())};
    }
    const auto names = entries(opened);
    if (!names) return {Verdict::Unread, {}, names.failure()};
    if (!names->names.empty()) {
        restore();
        return {Verdict::Taken, "a folder with something in it took its name"};
    }
    return {Verdict::Ours};
}

/// Whether the folder open under `held` is this one's to remove. The game and its viewer hold it
/// under two descriptions of their own, and whichever first sets about removing it locks its own,
/// for as long as the game holds both, and shares that lock once it is done: the other then leaves
/// the folder to it, so that what the first has left, as something that another program put in
/// place of a subfolder, stays. The game also holds the viewer's description, `ended` once the
/// viewer has ended: a lock that the viewer has not shared is then one that it was cut off under,
/// and the game takes it over.
bool claim(const std::string& path, int held, int ended = -1) {
    if (held < 0) return false;
    // Where the file system has no locks, there is nothing to tell by.
    if (flock(held, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    struct stat folder {};
    if (fstat(held, &folder) == 0 && folder.st_nlink == 0) return false;  // it has gone
    if (ended >= 0 && flock(held, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK &&
        flock(ended, LOCK_UN) == 0 && flock(held, LOCK_EX | LOCK_NB) == 0) {
        say("removing what is left of " + path +
            ", since the other program ended as it removed it");
        return true;
    }
    say("left " + path + " to the other program that has set about removing it");
    return false;
}

/// Lets the other program know that this one is done with removing the folder open under `held`,
/// which it has claimed, whatever it has left.
void release(int held) {
    flock(held, LOCK_SH);
}

/// As the standard library would have it, but what names no folder counts as unset.
fs::path temporaryDir() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::error_code error;
        if (fs::is_directory(value, error)) return value;
        break;
    }
    return "/tmp";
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

TemporaryFolder::TemporaryFolder() {
    const std::string pattern = temporaryDir() / "getwell-XXXXXX";
    const auto fail = [this](const std::string& what, const Failure& failure) {
        throw DeviceError("cannot " + what + " the folder " + path_ + ": " + spelled(failure));
    };
    for (int making = 0; making < kMakings; ++making) {
        path_ = pattern;
        if (!mkdtemp(path_.data())) fail("make", failed("mkdtemp"));
        // Another program of this user's may put something else in its place at once.
        Descriptor opened(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        const Failure refused = opened < 0 ? failed("open") : Failure{"open", 0};
        std::optional<Failure> unread;
        if (opened < 0 && refused.error == EACCES) {
            auto found = openUnreadable(path_, refused);
            if (found) opened = std::move(*found);
            if (!found) unread = found.failure();
        }
        const bool taken =
            refused.error == ENOENT || refused.error == ELOOP || refused.error == ENOTDIR;
        const Verdict verdict = opened >= 0 ? judge(path_, opened)
                                : taken ? Verdict{Verdict::Taken, "something else took its name"}
                                        : Verdict{Verdict::Unread, {}, unread.value_or(refused)};
        switch (verdict.answer) {
            case Verdict::Ours:
                // The viewer's own hold on it, so that each can tell whether the other removes it.
                handed_ = Descriptor(openat(opened, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                if (handed_ < 0) {
                    const Failure failure = failed("openat");
                    unmake(path_, opened);
                    fail("open", failure);
                }
                held_ = std::move(opened);
                return;
            case Verdict::Taken:
                say("left " + path_ + " as it is, since " + verdict.why + " as it was made");
                break;
            case Verdict::Unfit:
                unmake(path_, opened);
                throw DeviceError("cannot make the folder " + path_ + " this user's alone, since " +
                                  verdict.why);
            case Verdict::Unread:
                unmake(path_, opened);
                fail(opened < 0 ? "open" : "read", verdict.failure);
        }
    }
    path_ = pattern;
    throw DeviceError("cannot make the folder " + path_ + ": another program took each one made");
}

TemporaryFolder::~TemporaryFolder() {
    if (claim(path_, held_, handedToHasEnded_ ? int(handed_) : -1)) removeHeld(path_, held_);
}

HandedFolder::HandedFolder(std::string path, int handed) : path_(std::move(path)) {
    if (names(path_, handed).answer != Naming::Held) return;
    const auto found = entries(handed);
    if (found && found->names.empty()) handed_ = handed;
    if (!found)
        say("left " + path_ + " as it is, since it cannot be listed: " + spelled(found.failure()));
}

HandedFolder::~HandedFolder() {
    if (handed_ < 0 || !claim(path_, handed_)) return;
    removeHeld(path_, handed_);
    release(handed_);
}

}  // namespace platform
