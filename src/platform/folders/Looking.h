#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Descriptor.h"
#include "platform/folders/Result.h"

namespace platform::folders {

/// The folder in which a path's last name lies, and that name. Slashes at the end go first: with
/// them, a path to a link would stand for what the link points to.
std::pair<std::string, std::string> split(std::string path);

/// The folder in which a path lies, opened only to find names in it: a temporary folder may be one
/// that anyone can write in but only its owner can list.
Result<Descriptor> openAbove(const std::string& above);

/// Whether two looks at files saw the same one.
bool same(const struct stat& one, const struct stat& another);

/// What a name in a folder stands for, told beside a folder held open.
enum class Naming { Held, Other, Nothing };

/// What `name` in the folder `above`, itself and not what a link there points to, is beside the
/// folder open under `held`.
Result<Naming> names(int above, const std::string& name, int held);
Result<Naming> names(const std::string& path, int held);

/// Where a file lies among the mounted file systems: what a look with `statx` tells of it.
struct Mount {
    std::uint64_t id = 0;
    bool known = false;  ///< whether the kernel tells the mount's id
    bool root = false;   ///< whether it is the root of a mount
};

/// When a file was made, where its file system tells.
struct Birth {
    bool known = false;
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;

    /// Whether both are known and this came before `other`.
    bool before(const Birth& other) const {
        return known && other.known &&
               (seconds != other.seconds ? seconds < other.seconds
                                         : nanoseconds < other.nanoseconds);
    }
};

/// What a look at a file saw.
struct Look {
    struct stat seen {};
    Mount mount;
    Birth born;
};

/// Looks at `name` in the folder `folder`, itself and not what a link there points to, or at that
/// folder itself when the name is empty.
Result<Look> look(int folder, const char* name);

/// A name found in a folder, and what it stood for as it was found.
struct Listed {
    std::string name;
    ino_t listed = 0;  ///< the inode that the listing gave the name
    Result<Look> look;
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
Result<Listing> entries(int folder);

/// The number that the listing of the folder open to be read under `folder` gives its "." entry:
/// the one that the listing of the folder it lies in gives its name, wherever a folder's listing
/// numbers it as the listing of the folder above does, as the layers of an overlay do.
Result<ino_t> listedNumber(int folder);

}  // namespace platform::folders
