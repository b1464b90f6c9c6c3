#include "platform/folders/Making.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/DeviceError.h"
#include "platform/folders/Looking.h"
#include "platform/folders/Result.h"

namespace platform::folders {

namespace {

/// How many folders are made at most, when another program takes the name of each as it is made.
constexpr int kMakings = 10;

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
        Ours,   ///< this user's alone, and empty, as `mkdtemp` makes it or as it has been made now
        Taken,  ///< something else that another program put under its name, to be left as it is
        Unfit,  ///< the folder made, which cannot be made this user's alone
    };
    Answer answer;
    std::string why{};  ///< why it was taken, or cannot be this user's alone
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
Result<Verdict> judge(const std::string& path, int opened) {
    struct stat folder {};
    if (fstat(opened, &folder) != 0) return failed("fstat");
    if (!S_ISDIR(folder.st_mode)) return Verdict{Verdict::Taken, "something else took its name"};
    if (folder.st_uid != geteuid()) {
        // Where the file system has no owners, it gives its folders all to one user.
        struct stat above {};
        if (stat(split(path).first.c_str(), &above) == 0 && above.st_dev == folder.st_dev &&
            above.st_uid == folder.st_uid) {
            return Verdict{Verdict::Unfit, "its file system gives every folder in " +
                                               split(path).first + " to user " +
                                               std::to_string(folder.st_uid)};
        }
        return Verdict{Verdict::Taken, "a folder of another user's took its name"};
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
        if (error == 0 && fstat(opened, &now) != 0) return failed("fstat");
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
        return Verdict{
            Verdict::Unfit,
            "its file system keeps it at mode " + octal(now.st_mode) +
                (error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string())};
    }
    const auto names = entries(opened);
    if (!names) return names.failure();
    if (!names->names.empty()) {
        restore();
        return Verdict{Verdict::Taken, "a folder with something in it took its name"};
    }
    return Verdict{Verdict::Ours};
}

/// Opens the folder just made as `path`, under `opened`, and tells what it turned out to be; or
/// what was under its name by then, which another program has put there.
Result<Verdict> openAndJudge(const std::string& path, Descriptor& opened) {
    opened = Descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (opened >= 0) return judge(path, opened);
    const Failure refused = failed("open");
    if (refused.error == ENOENT || refused.error == ELOOP || refused.error == ENOTDIR) {
        return Verdict{Verdict::Taken, "something else took its name"};
    }
    if (refused.error != EACCES) return refused;
    auto found = openUnreadable(path, refused);
    if (!found) return found.failure();
    opened = std::move(*found);
    return judge(path, opened);
}

}  // namespace

Made makeOwnFolder(const std::string& pattern) {
    std::string path;
    const auto fail = [&path](const std::string& what, const Failure& failure) {
        throw DeviceError("cannot " + what + " the folder " + path + ": " + spelled(failure));
    };
    for (int making = 0; making < kMakings; ++making) {
        path = pattern;
        if (!mkdtemp(path.data())) fail("make", failed("mkdtemp"));
        // Another program of this user's may put something else in its place at once.
        Descriptor opened;
        const auto verdict = openAndJudge(path, opened);
        if (!verdict) {
            unmake(path, opened);
            fail(opened < 0 ? "open" : "read", verdict.failure());
        }
        switch (verdict->answer) {
            case Verdict::Ours: return {path, std::move(opened)};
            case Verdict::Taken:
                say("left " + path + " as it is, since " + verdict->why + " as it was made");
                break;
            case Verdict::Unfit:
                unmake(path, opened);
                throw DeviceError("cannot make the folder " + path + " this user's alone, since " +
                                  verdict->why);
        }
    }
    throw DeviceError("cannot make the folder " + pattern + ": another program took each one made");
}

void unmake(const std::string& path, int opened) {
    struct stat named {};
    struct stat folder {};
    if (opened >= 0 && (fstatat(AT_FDCWD, path.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
                        fstat(opened, &folder) != 0 || !same(named, folder))) {
        return;
    }
    rmdir(path.c_str());
}

bool giveRights(int found, mode_t mode) {
    const std::string held = "/proc/self/fd/" + std::to_string(found);
    return chmod(held.c_str(), mode) == 0;
}

Descriptor openFound(int found) {
    return Descriptor(openat(found, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace platform::folders
