#include "platform/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

/// Writes to the trace log what could not be done, and why.
void complain(const std::string& what, int error = errno) {
    say(what + ": " + std::strerror(error));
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
    int error = 0;  ///< why the answer is unknown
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
    if (name.empty() || name == "." || name == "..") return {Naming::Unknown, EINVAL};
    if (fstatat(above, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return {errno == ENOENT ? Naming::Nothing : Naming::Unknown, errno};
    }
    if (fstat(held, &folder) != 0) return {Naming::Unknown, errno};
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
    if (folder < 0) return {Naming::Unknown, errno};
    return names(folder, name, held);
}

/// A name found in a folder, and what it stood for as it was found.
struct Listed {
    std::string name;
    struct stat seen {};
    int error = 0;  ///< why it could not be looked at
};

/// What is in the folder open under `folder`, each looked at as soon as it is found, or nothing if
/// it cannot be read.
std::optional<std::vector<Listed>> entries(int folder) {
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const list = listed < 0 ? nullptr : fdopendir(listed);
    if (!list) {
        if (listed >= 0) close(listed);
        return std::nullopt;
    }
    std::vector<Listed> found;
    while (const dirent* entry = readdir(list)) {
        Listed next{entry->d_name};
        if (next.name == "." || next.name == "..") continue;
        if (fstatat(folder, next.name.c_str(), &next.seen, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) continue;  // gone already
            next.error = errno;
        }
        found.push_back(std::move(next));
    }
    closedir(list);
    return found;
}

void empty(int folder, const std::string& path, dev_t device);

/// Removes one entry of a folder, and all in it if it is a folder itself. A link goes as a link. A
/// folder is entered only while it is the one listed, and only on the file system `device` of the
/// scratch folder: what another program has put in its place since, or mounted there, stays.
void removeEntry(int folder, const Listed& entry, const std::string& path, dev_t device) {
    const auto left = [&path](const std::string& why) {
        say("left " + path + " as it is, since " + why);
    };
    if (entry.error != 0) return complain("cannot remove " + path, entry.error);
    const char* const name = entry.name.c_str();
    if (!S_ISDIR(entry.seen.st_mode)) {
        if (unlinkat(folder, name, 0) == 0 || errno == ENOENT) return;
        if (errno != EISDIR) return complain("cannot remove " + path);
        return left("a folder took its name after it was listed");
    }
    if (entry.seen.st_dev != device) return left("another file system is mounted there");
    const Descriptor inner(openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (inner < 0 && errno == ENOENT) return;
    if (inner < 0 && errno != ENOTDIR && errno != ELOOP) return complain("cannot remove " + path);
    struct stat entered {};
    if (inner < 0 || fstat(inner, &entered) != 0 || !same(entered, entry.seen)) {
        return left("something else took its name after it was listed");
    }
    empty(inner, path, device);
    if (unlinkat(folder, name, AT_REMOVEDIR) != 0 && errno != ENOENT) {
        complain("cannot remove " + path);
    }
}

/// Removes all in the folder open under `folder`, which was last known as `path`. Everything is
/// reached through the folder's descriptor, so that no renaming or link can lead elsewhere.
void empty(int folder, const std::string& path, dev_t device) {
    const auto found = entries(folder);
    if (!found) return complain("cannot read " + path);
    for (const Listed& entry : *found) removeEntry(folder, entry, path + '/' + entry.name, device);
}

/// Removes all in the folder open under `held`, and then its name `path`, but only while that still
/// stands for it: a folder put in its place meanwhile stays, and so does the held one, emptied,
/// under whatever name it has now.
void removeHeld(const std::string& path, int held) {
    struct stat folder {};
    if (fstat(held, &folder) != 0) return complain("cannot remove " + path);
    empty(held, path, folder.st_dev);
    if (fstat(held, &folder) == 0 && folder.st_nlink == 0) return;  // removed already
    const auto [above, name] = split(path);
    const Descriptor parent = openAbove(above);
    const Naming naming = parent < 0 ? Naming{Naming::Unknown, errno} : names(parent, name, held);
    switch (naming.answer) {
        case Naming::Held:
            if (unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0) {
                complain("cannot remove " + path);
            }
            break;
        case Naming::Other:
            say("left " + path + " as it is, since the name stands for something else now");
            break;
        case Naming::Unknown: complain("cannot remove " + path, naming.error); break;
        case Naming::Nothing: break;
    }
}

/// Whether a folder is as `mkdtemp` makes it: this user's, and for this user alone.
bool asMade(const struct stat& folder) {
    return S_ISDIR(folder.st_mode) && folder.st_uid == geteuid() &&
           (folder.st_mode & ACCESSPERMS) == S_IRWXU;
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

bool isEmpty(int folder) {
    const auto names = entries(folder);
    return names && names->empty();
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
    const auto fail = [this](const std::string& what, int error) {
        throw DeviceError("cannot " + what + " the folder " + path_ + ": " + std::strerror(error));
    };
    for (int making = 0; making < kMakings; ++making) {
        path_ = pattern;
        if (!mkdtemp(path_.data())) fail("make", errno);
        // Another program of this user's may put something else in its place at once.
        held_ = Descriptor(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat folder {};
        if (held_ < 0 || fstat(held_, &folder) != 0) {
            const int error = errno;
            if (error != ENOENT && error != ELOOP && error != ENOTDIR) {
                unmake(path_, held_);
                fail("open", error);
            }
        } else if (asMade(folder)) {
            const auto names = entries(held_);
            if (!names) {
                const int error = errno;
                unmake(path_, held_);
                fail("read", error);
            }
            if (names->empty()) return;
        }
        say("left " + path_ + " as it is, since something else took its name as it was made");
        held_ = Descriptor();
    }
    path_ = pattern;
    throw DeviceError("cannot make the folder " + path_ + ": another program took each one made");
}

TemporaryFolder::~TemporaryFolder() {
    removeHeld(path_, held_);
}

HandedFolder::HandedFolder(std::string path, int handed) : path_(std::move(path)) {
    if (names(path_, handed).answer == Naming::Held && isEmpty(handed)) handed_ = handed;
}

HandedFolder::~HandedFolder() {
    if (handed_ >= 0) removeHeld(path_, handed_);
}

}  // namespace platform
