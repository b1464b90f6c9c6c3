#include "platform/folders/Making.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/DeviceError.h"
#include "platform/folders/Looking.h"
#include "platform/folders/Result.h"
#include "platform/folders/Rights.h"

namespace platform::folders {

namespace {

/// How many folders are made at most, when another program takes the name of each as it is made.
constexpr int kMakings = 10;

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

/// What the folder just made as `path`, and found as `found`, is. Only what no umask and no file
/// system can make of a folder counts as taken, since only another program can cause it and the
/// next folder made is likely to be as it should be: what is not a folder, a folder of another
/// user's, one with something in it, or one open to others on a file system that keeps modes. A
/// folder of this user's that is empty and shut to others, but lacks some of the owner's own
/// rights, as under a umask that takes them, is given them. One whose file system gives it another
/// owner, or keeps it open to others, cannot be this user's alone, and neither could the next.
/// All that can be told before its mode is changed is told first, and what is not ours goes back
/// to the mode it was found with. Once it is open to be read, `opened` holds it.
Result<Verdict> judge(const std::string& path, Found& found, Descriptor& opened) {
    const struct stat folder = found.seen;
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
    const Verdict full{Verdict::Taken, "a folder with something in it took its name"};
    if (!found.readable && !shut) return found.refused;
    // Whether it is empty is known at once where it can be listed as it is.
    bool empty = false;
    if (found.readable) {
        const auto names = entries(found.opened);
        if (names && !names->names.empty()) return shut ? full : open;
        if (!names && !shut) return open;
        empty = bool(names);
    }
    int error = 0;
    struct stat now = folder;
    if (rights == S_IRWXU) {
        opened = std::move(found.opened);
    } else {
        // What rights it lacks may be those to read it.
        const bool readable = found.readable;
        auto given = giveRights(found, S_IRWXU);
        if (!given && !readable) return given.failure();
        if (given) {
            opened = std::move(*given);
            if (fstat(opened, &now) != 0) return failed("fstat");
        } else {
            opened = std::move(found.opened);
            error = given.failure().error;
        }
    }
    const auto restore = [&] {
        if (rights != S_IRWXU) fchmod(opened, folder.st_mode & ALLPERMS);
    };
    const bool kept = (now.st_mode & ACCESSPERMS) == S_IRWXU;
    if (kept && !shut) {
        // This file system keeps modes, so it was not `mkdtemp` that opened this folder to others:
        // it goes back as it was, for the program that put it there.
        restore();
        return open;
    }
    if (!kept) {
        return Verdict{
            Verdict::Unfit,
            "its file system keeps it at mode " + octal(now.st_mode) +
                (error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string())};
    }
    if (empty) return Verdict{Verdict::Ours};
    const auto names = entries(opened);
    if (!names || !names->names.empty()) restore();
    if (!names) return names.failure();
    if (!names->names.empty()) return full;
    return Verdict{Verdict::Ours};
}

/// Opens the folder just made as `path`, under `opened`, and tells what it turned out to be; or
/// what was under its name by then, which another program has put there.
Result<Verdict> openAndJudge(const std::string& path, Descriptor& opened) {
    auto found = findFolder(AT_FDCWD, path.c_str());
    if (!found) {
        const int error = found.failure().error;
        if (error == ENOENT || error == ELOOP || error == ENOTDIR) {
            return Verdict{Verdict::Taken, "something else took its name"};
        }
        return found.failure();
    }
    return judge(path, *found, opened);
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

}  // namespace platform::folders
