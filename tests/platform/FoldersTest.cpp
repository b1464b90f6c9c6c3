#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Descriptor.h"
#include "platform/DeviceError.h"
#include "platform/Folders.h"

namespace {

/// What another program of the same user's does the moment that a folder has been made, before its
/// maker can open it.
std::function<void(const char* made)> afterMaking;

/// What another program does the moment before a folder is opened by its name in another one.
std::function<void(int folder, const char* name)> beforeEntering;

/// What another program does the moment that a name has been listed in a folder, before its lister
/// can look at what it stands for.
std::function<void(DIR* folder, const char* name)> afterListing;

/// What a file system does with a change of a file's mode, in place of what the system would.
std::function<int(int file, mode_t mode)> changingMode;

/// What happens the moment before a name is removed from a folder.
std::function<void()> beforeRemoving;

/// Whether the next step of a listing fails, as on a damaged disk, in place of what the system
/// does.
std::function<bool(DIR* folder)> listingFails;

}  // namespace

// The system's own, with those moments for a test to use.
extern "C" char* __real_mkdtemp(char* pattern);
extern "C" char* __wrap_mkdtemp(char* pattern) {
    char* const made = __real_mkdtemp(pattern);
    if (made && afterMaking) afterMaking(made);
    return made;
}

extern "C" int __real_openat(int folder, const char* name, int flags, ...);
extern "C" int __wrap_openat(int folder, const char* name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    if ((flags & O_DIRECTORY) != 0 && beforeEntering) beforeEntering(folder, name);
    return __real_openat(folder, name, flags, mode);
}

extern "C" dirent* __real_readdir(DIR* folder);
extern "C" dirent* __wrap_readdir(DIR* folder) {
    if (listingFails && listingFails(folder)) {
        errno = EIO;
        return nullptr;
    }
    dirent* const entry = __real_readdir(folder);
    if (entry && afterListing) afterListing(folder, entry->d_name);
    return entry;
}

extern "C" int __real_fchmod(int file, mode_t mode);
extern "C" int __wrap_fchmod(int file, mode_t mode) {
    return changingMode ? changingMode(file, mode) : __real_fchmod(file, mode);
}

extern "C" int __real_unlinkat(int folder, const char* name, int flags);
extern "C" int __wrap_unlinkat(int folder, const char* name, int flags) {
    if (beforeRemoving) beforeRemoving();
    return __real_unlinkat(folder, name, flags);
}

namespace platform {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::StartsWith;

/// Lets no other program act at any moment any more once it goes.
struct Meddling {
    ~Meddling() {
        afterMaking = nullptr;
        beforeEntering = nullptr;
        afterListing = nullptr;
        changingMode = nullptr;
        beforeRemoving = nullptr;
        listingFails = nullptr;
    }
};

void put(const fs::path& file) {
    std::ofstream(file) << "kept";
}

/// Fills a scratch folder as a web engine might, with files and folders in folders.
void fillAsAnEngineWould(const fs::path& scratch) {
    fs::create_directories(scratch / "webkitgtk" / "deep" / "deeper");
    fs::create_directories(scratch / "cache" / "shaders");
    for (const fs::path& inside : {scratch, scratch / "webkitgtk" / "deep" / "deeper",
                                   scratch / "cache", scratch / "cache" / "shaders"}) {
        put(inside / "file");
    }
}

/// Swaps two folders at once, as another program could at any moment.
void swap(const fs::path& one, const fs::path& another) {
    ASSERT_EQ(renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, another.c_str(), RENAME_EXCHANGE), 0);
}

/// How `act` ends when done in a process of its own, which may change what the test's process must
/// keep as it is: 0 if it holds, 1 if not, -1 if the process could not end by itself.
int apart(const std::function<int()>& act) {
    const pid_t child = fork();
    if (child == 0) {
        // Not a copy of the test's process going on with the tests.
        try {
            _exit(act());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(1);
        }
    }
    int status = 0;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
    return ended ? WEXITSTATUS(status) : -1;
}

/// A user with no rights of the test's.
constexpr int kNobody = 65534;

/// Lets the process go on as that user, which only the system's administrator may do.
bool becomeNobody() {
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

/// Lets the process go on without /proc, in a mount namespace of its own; false where it cannot.
bool hideProc() {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           umount2("/proc", MNT_DETACH) == 0;
}

/// A folder that is to be handed over, the descriptor that `hand` opens, and another folder that
/// is someone else's, with a file in it.
class HandedFolderTest : public testing::Test {
protected:
    HandedFolderTest() {
        fs::create_directory(folder);
        fs::create_directory(other);
        put(other / "file");
    }
    ~HandedFolderTest() override {
        if (descriptor >= 0) close(descriptor);
    }

    void hand(const fs::path& handed) {
        if (descriptor >= 0) close(descriptor);
        descriptor = open(handed.c_str(), O_RDONLY | O_CLOEXEC);
    }

    /// Makes a file one that not even the system's administrator may remove, or lets it go again,
    /// if the file system allows that.
    static bool setUndeletable(const fs::path& file, bool undeletable) {
        const Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
        int flags = 0;
        if (ioctl(opened, FS_IOC_GETFLAGS, &flags) != 0) return false;
        flags = undeletable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(opened, FS_IOC_SETFLAGS, &flags) == 0;
    }

    TemporaryFolder above;
    fs::path folder = fs::path(above.path()) / "scratch";
    fs::path other = fs::path(above.path()) / "other";
    int descriptor = -1;
};

TEST_F(HandedFolderTest, GoesWithAllPutInItWhenHandedOverFreshAndOpen) {
    hand(folder);
    {
        const HandedFolder scratch(folder, descriptor);
        fs::create_directories(folder / "webkitgtk");
        put(folder / "webkitgtk" / "cache");
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(HandedFolderTest, StaysWhenNamedWithoutADescriptor) {
    { const HandedFolder scratch(folder, -1); }
    EXPECT_TRUE(fs::exists(folder));
}

TEST_F(HandedFolderTest, StaysWhenNamedWithTheDescriptorOfAnotherFolder) {
    hand(other);
    { const HandedFolder scratch(folder, descriptor); }
    EXPECT_TRUE(fs::exists(folder));
}

TEST_F(HandedFolderTest, StaysWhenItHoldsSomethingAlready) {
    hand(other);
    { const HandedFolder scratch(other, descriptor); }
    EXPECT_TRUE(fs::exists(other / "file"));
}

TEST_F(HandedFolderTest, StaysWhenItCannotBeListedAsItIsHandedOver) {
    put(folder / "cache");
    hand(folder);
    const Meddling meddling;
    testing::internal::CaptureStderr();
    {
        listingFails = [](DIR*) { return true; };
        const HandedFolder scratch(folder, descriptor);
        listingFails = nullptr;  // as it goes, all of it can be listed again
    }
    const std::string trace = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(fs::exists(folder / "cache"));
    EXPECT_THAT(trace, HasSubstr("left " + folder.string() + " as it is"));
    EXPECT_THAT(trace, HasSubstr(std::strerror(EIO)));
}

TEST_F(HandedFolderTest, StaysWhenItsPathIsALinkToIt) {
    fs::create_directory_symlink(folder, fs::path(above.path()) / "link");
    for (const char* path : {"link", "link/", "link//", "link/."}) {
        hand(folder);
        {
            const HandedFolder scratch(fs::path(above.path()) / path, descriptor);
            put(folder / "file");
        }
        EXPECT_TRUE(fs::exists(folder / "file")) << path;
        EXPECT_TRUE(fs::is_symlink(fs::path(above.path()) / "link")) << path;
        fs::remove(folder / "file");
    }
}

TEST_F(HandedFolderTest, SparesAnotherFolderThatHasTakenTheNameSince) {
    hand(folder);
    std::optional<HandedFolder> scratch(std::in_place, folder, descriptor);
    put(folder / "cache");
    fs::rename(folder, fs::path(above.path()) / "moved");
    fs::rename(other, folder);
    scratch.reset();
    EXPECT_TRUE(fs::exists(folder / "file"));
    EXPECT_TRUE(fs::is_empty(fs::path(above.path()) / "moved"));
}

TEST_F(HandedFolderTest, BothKindsGoFromATemporaryFolderThatOnlyItsOwnerCanList) {
    if (geteuid() != 0) GTEST_SKIP() << "only the system's administrator can act as another user";
    const fs::path shared = fs::path(above.path()) / "tmp";
    fs::create_directory(shared);
    fs::permissions(above.path(), fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add);
    fs::permissions(shared, fs::perms::sticky_bit | fs::perms::owner_all | fs::perms::group_write |
                                fs::perms::group_exec | fs::perms::others_write |
                                fs::perms::others_exec);

    testing::internal::CaptureStderr();
    const int ended = apart([&] {
        if (!becomeNobody()) return 1;
        setenv("TMPDIR", shared.c_str(), 1);
        {
            const TemporaryFolder scratch;
            put(fs::path(scratch.path()) / "cache");
        }
        std::string handed = shared / "getwell-XXXXXX";
        if (!mkdtemp(handed.data())) return 1;
        const Descriptor opened(open(handed.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const HandedFolder scratch(handed, opened);
        put(fs::path(handed) / "cache");
        return 0;
    });
    const std::string trace = testing::internal::GetCapturedStderr();

    EXPECT_EQ(ended, 0) << trace;
    EXPECT_TRUE(fs::is_empty(shared)) << trace;
}

/// Fills a scratch folder as a web engine would under the umask `mask`, with its files and folders
/// in folders left at the modes that the umask gives them: as a program leaves them that gives each
/// its mode once it has filled it, or as the system's administrator makes them.
void fillUnderUmask(const fs::path& scratch, mode_t mask) {
    fillAsAnEngineWould(scratch);
    std::vector<fs::path> made(fs::recursive_directory_iterator(scratch), {});
    for (auto inner = made.rbegin(); inner != made.rend(); ++inner) {
        const mode_t mode = fs::is_directory(*inner) ? 0777 : 0666;
        ASSERT_EQ(chmod(inner->c_str(), mode & ~mask), 0) << *inner;
    }
}

TEST_F(HandedFolderTest, BothKindsGoWithWhatIsMadeInThemUnderAUmaskThatTakesTheOwnersRights) {
    const fs::path shared = fs::path(above.path()) / "tmp";
    fs::create_directory(shared);
    fs::permissions(above.path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(shared, fs::perms::sticky_bit | fs::perms::all);
    for (const bool nobody : {false, true}) {
        if (nobody && geteuid() != 0) continue;  // only the administrator can act as another user
        for (const mode_t mask : {0777, 0277}) {
            const std::string who = (nobody ? "nobody" : "this user") + std::string(" under ") +
                                    (mask == 0777 ? "0777" : "0277");
            testing::internal::CaptureStderr();
            const int ended = apart([&] {
                if (nobody && !becomeNobody()) return 1;
                setenv("TMPDIR", shared.c_str(), 1);
                {
                    const TemporaryFolder scratch;
                    fillUnderUmask(scratch.path(), mask);
                }
                std::string handed = shared / "getwell-XXXXXX";
                if (!mkdtemp(handed.data())) return 1;
                const Descriptor opened(open(handed.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                const HandedFolder scratch(handed, opened);
                fillUnderUmask(handed, mask);
                return 0;
            });
            const std::string trace = testing::internal::GetCapturedStderr();

            EXPECT_EQ(ended, 0) << who << ": " << trace;
            EXPECT_TRUE(fs::is_empty(shared)) << who << ": " << trace;
            EXPECT_EQ(trace, "") << who;
            for (const auto& left : fs::directory_iterator(shared)) fs::remove_all(left);
        }
    }
}

TEST_F(HandedFolderTest, BothKindsGiveASubfolderThatTheirOwnerCanStillReadItsRightsWithoutProc) {
    // Under umask 0277 the web engine's subfolders have mode 0500: open to be read, but not
    // changed.
    if (geteuid() != 0) GTEST_SKIP() << "only the system's administrator can hide /proc";
    constexpr int kCannotHide = 2;
    const fs::path shared = fs::path(above.path()) / "tmp";
    fs::create_directory(shared);
    fs::permissions(above.path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(shared, fs::perms::sticky_bit | fs::perms::all);
    for (const bool nobody : {false, true}) {
        const char* const who = nobody ? "nobody" : "this user";
        testing::internal::CaptureStderr();
        const int ended = apart([&] {
            if (!hideProc()) return kCannotHide;
            if (nobody && !becomeNobody()) return 1;
            setenv("TMPDIR", shared.c_str(), 1);
            {
                const TemporaryFolder scratch;
                fillUnderUmask(scratch.path(), 0277);
            }
            std::string handed = shared / "getwell-XXXXXX";
            if (!mkdtemp(handed.data())) return 1;
            const Descriptor opened(open(handed.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            const HandedFolder scratch(handed, opened);
            fillUnderUmask(handed, 0277);
            return 0;
        });
        const std::string trace = testing::internal::GetCapturedStderr();
        if (ended == kCannotHide) GTEST_SKIP() << "/proc cannot be hidden here";

        EXPECT_EQ(ended, 0) << who << ": " << trace;
        EXPECT_TRUE(fs::is_empty(shared)) << who << ": " << trace;
        EXPECT_EQ(trace, "") << who;
        for (const auto& left : fs::directory_iterator(shared)) {
            fs::permissions(left, fs::perms::owner_all, fs::perm_options::add);
            fs::remove_all(left);
        }
    }
}

/// Exchanges a subfolder `webkitgtk` with `other` the first time that it is about to be entered.
std::function<void(int, const char*)> swapOnEntering(const fs::path& other, bool& swapped) {
    return [&other, &swapped](int folder, const char* name) {
        if (name != std::string("webkitgtk") || std::exchange(swapped, true)) return;
        ASSERT_EQ(renameat2(folder, name, AT_FDCWD, other.c_str(), RENAME_EXCHANGE), 0);
    };
}

TEST_F(HandedFolderTest, WhatTheProgramItIsHandedToLeavesInItStaysWhenItsMakerRemovesItAfter) {
    // Whether or not the maker has been told that the other has ended, as the game is.
    for (const bool told : {false, true}) {
        const Meddling meddling;
        bool swapped = false;
        fs::path path;
        fs::create_directory(other);
        put(other / "file");
        testing::internal::CaptureStderr();
        {
            TemporaryFolder game;
            path = game.path();
            {
                const HandedFolder viewer(game.path(), game.descriptor());
                fs::create_directory(path / "webkitgtk");
                put(path / "webkitgtk" / "cache");
                beforeEntering = swapOnEntering(other, swapped);
            }
            EXPECT_TRUE(swapped);
            if (told) game.handedToHasEnded();
        }
        const std::string trace = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(fs::exists(path / "webkitgtk" / "file")) << "told: " << told << '\n' << trace;
        EXPECT_THAT(trace, HasSubstr("left " + (path / "webkitgtk").string() + " as it is"));
        fs::remove_all(path);
    }
}

TEST_F(HandedFolderTest, GoesThroughItsMakerWhenTheProgramItIsHandedToEndsBeforeRemovingIt) {
    fs::path path;
    {
        const TemporaryFolder game;
        path = game.path();
        const int ended = apart([&] {
            std::optional<HandedFolder> viewer(std::in_place, game.path(), game.descriptor());
            fs::create_directory(path / "webkitgtk");
            put(path / "webkitgtk" / "cache");
            _exit(0);  // as if killed, before it removes anything
            return 1;
        });
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(fs::exists(path / "webkitgtk" / "cache"));
    }
    EXPECT_FALSE(fs::exists(path));
}

/// Mounts in `base`/merged an overlay whose layers lie on other file systems than it: a tmpfs
/// above, and below either another tmpfs or the file system of `base`. It is mounted out of the
/// test's sight, and goes with the process however it ends; the answer is whether it could be.
bool mountOverlay(const fs::path& base, bool lowerOnTmpfs) {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return false;
    }
    const fs::path lower = base / "lower", upper = base / "upper", merged = base / "merged";
    for (const fs::path& made : {lower, upper, merged}) fs::create_directory(made);
    if ((lowerOnTmpfs && mount("getwell", lower.c_str(), "tmpfs", 0, nullptr) != 0) ||
        mount("getwell", upper.c_str(), "tmpfs", 0, nullptr) != 0) {
        return false;
    }
    fs::create_directory(upper / "upper");
    fs::create_directory(upper / "work");
    const std::string layers = "lowerdir=" + lower.string() +
                               ",upperdir=" + (upper / "upper").string() +
                               ",workdir=" + (upper / "work").string();
    return mount("getwell", merged.c_str(), "overlay", 0, layers.c_str()) == 0;
}

TEST_F(HandedFolderTest, NeverWaitsToShareItsLockOnceTheOtherProgramHasTakenItOver) {
    // As the game takes over the lock of a viewer that it has been told has ended: the viewer, had
    // it not ended after all, would wait for the game to be done before it could end.
    hand(folder);
    const int ended = apart([&] {
        alarm(5);  // a wait ends it
        const Descriptor other(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        bool taken = false;
        {
            const HandedFolder scratch(folder, descriptor);
            put(folder / "cache");
            beforeRemoving = [&] {
                if (std::exchange(taken, true)) return;
                flock(descriptor, LOCK_UN);
                flock(other, LOCK_EX | LOCK_NB);
            };
        }
        beforeRemoving = nullptr;
        return taken ? 0 : 1;
    });
    EXPECT_EQ(ended, 0);
}

TEST_F(HandedFolderTest, BothKindsGoWholeFromAnOverlayWhoseLayersLieOnOtherFileSystems) {
    constexpr int kCannotMount = 2;
    // Such an overlay lists a subfolder under another inode number than a look at it gives.
    for (const bool lowerOnTmpfs : {true, false}) {
        const char* const below = lowerOnTmpfs ? "a tmpfs below" : "the test's file system below";
        testing::internal::CaptureStderr();
        const int ended = apart([&] {
            const fs::path merged = fs::path(above.path()) / "merged";
            if (!mountOverlay(above.path(), lowerOnTmpfs)) return kCannotMount;
            setenv("TMPDIR", merged.c_str(), 1);
            {
                const TemporaryFolder scratch;
                fillAsAnEngineWould(scratch.path());
            }
            const fs::path handed = merged / "handed";
            fs::create_directory(handed);
            const Descriptor opened(open(handed.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            {
                const HandedFolder scratch(handed, opened);
                fillAsAnEngineWould(handed);
            }
            return fs::is_empty(merged) ? 0 : 1;
        });
        const std::string trace = testing::internal::GetCapturedStderr();
        if (ended == kCannotMount) GTEST_SKIP() << "no overlay can be mounted here";
        EXPECT_EQ(ended, 0) << below << ": " << trace;
        EXPECT_EQ(trace, "") << below;
    }
}

TEST_F(HandedFolderTest, GoesThroughItsMakerWhenTheProgramItIsHandedToIsKilledAsItRemovesIt) {
    // All that the folder holds takes nine removals, and the folder itself a tenth.
    for (const int killedAt : {1, 2, 3, 4, 6, 9, 10}) {
        fs::path path;
        int status = 0;
        int left = 0;  ///< of what the folder held, once the viewer was killed
        testing::internal::CaptureStderr();
        {
            TemporaryFolder game;
            path = game.path();
            const pid_t viewer = fork();
            if (viewer == 0) {
                {
                    const HandedFolder scratch(game.path(), game.descriptor());
                    fillAsAnEngineWould(path);
                    int removals = 0;
                    beforeRemoving = [&] {
                        if (++removals == killedAt) raise(SIGKILL);
                    };
                }
                _exit(0);
            }
            ASSERT_EQ(waitpid(viewer, &status, 0), viewer);
            left = static_cast<int>(std::distance(fs::recursive_directory_iterator(path),
                                                  fs::recursive_directory_iterator()));
            game.handedToHasEnded();
        }
        const std::string trace = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << killedAt;
        EXPECT_EQ(left, 10 - killedAt) << "killed before removal " << killedAt;
        EXPECT_FALSE(fs::exists(path)) << "killed before removal " << killedAt << ": " << trace;
    }
}

/// Either kind of folder, given the other folder to swap its path with as it goes. Both must empty
/// the folder that they hold, wherever it has gone, and nothing else.
class RemovalTest : public HandedFolderTest, public testing::WithParamInterface<const char*> {
protected:
    /// Clears away a folder that holds the subfolder "webkitgtk", in whose place the test's wrapper
    /// exchanges `other` once, setting `swapped`: the folder swapped in stays whole, and the trace
    /// log says so.
    void expectASwappedSubfolderLeft(const bool& swapped) {
        testing::internal::CaptureStderr();
        const fs::path path = clearAway(
            [](const fs::path& scratch) {
                fs::create_directory(scratch / "webkitgtk");
                put(scratch / "webkitgtk" / "cache");
            },
            [](const fs::path&) {});
        const std::string trace = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(swapped);
        EXPECT_TRUE(fs::exists(path / "webkitgtk" / "file"));
        EXPECT_THAT(trace, HasSubstr("left " + (path / "webkitgtk").string() + " as it is"));
        fs::remove_all(path);
    }

    /// The folder that is cleared away, with `during` done just before it goes.
    fs::path clearAway(const std::function<void(const fs::path&)>& fill,
                       const std::function<void(const fs::path&)>& during) {
        if (GetParam() == std::string("handed")) {
            hand(folder);
            const HandedFolder scratch(folder, descriptor);
            fill(folder);
            during(folder);
            return folder;
        }
        const TemporaryFolder scratch;
        fill(scratch.path());
        during(scratch.path());
        return scratch.path();
    }
};

TEST_P(RemovalTest, EmptiesTheFolderItHoldsAndSparesTheOneSwappedInForIt) {
    fs::path went;
    testing::internal::CaptureStderr();
    const fs::path path = clearAway(
        [](const fs::path& scratch) {
            fs::create_directories(scratch / "webkitgtk" / "deep");
            put(scratch / "webkitgtk" / "deep" / "cache");
            put(scratch / "cookies");
        },
        [&](const fs::path& scratch) {
            went = fs::path(above.path()) / "went";
            fs::rename(other, went);
            swap(scratch, went);
        });
    const std::string trace = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(fs::exists(path / "file"));
    EXPECT_TRUE(fs::is_empty(went));
    EXPECT_THAT(trace, HasSubstr(path.string()));
    fs::remove_all(path);
}

TEST_P(RemovalTest, RemovesALinkAsALink) {
    const fs::path path = clearAway(
        [&](const fs::path& scratch) {
            fs::create_directory(scratch / "inside");
            fs::create_directory_symlink(other, scratch / "inside" / "folder");
            fs::create_symlink(other / "file", scratch / "file");
        },
        [](const fs::path&) {});
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    EXPECT_TRUE(fs::exists(other / "file"));
}

TEST_P(RemovalTest, LeavesAFolderSwappedInForASubfolderAsItIsEntered) {
    const Meddling meddling;
    bool swapped = false;
    beforeEntering = [&](int folder, const char* name) {
        if (name != std::string("webkitgtk") || std::exchange(swapped, true)) return;
        ASSERT_EQ(renameat2(folder, name, AT_FDCWD, other.c_str(), RENAME_EXCHANGE), 0);
    };
    expectASwappedSubfolderLeft(swapped);
}

/// Whether the listing of `folder` numbers it as a look at it does, which a listing of an overlay
/// whose layers lie on other file systems does not.
bool listedAsLooked(const fs::path& folder) {
    DIR* const list = opendir(folder.c_str());
    if (!list) return false;
    struct stat looked {};
    bool same = false;
    if (fstat(dirfd(list), &looked) == 0) {
        while (const dirent* entry = readdir(list)) {
            if (entry->d_name == std::string(".")) same = entry->d_ino == looked.st_ino;
        }
    }
    closedir(list);
    return same;
}

TEST_P(RemovalTest, LeavesAFolderSwappedInForASubfolderAsItIsListed) {
    if (!listedAsLooked(folder)) {
        GTEST_SKIP() << "the temporary folder is listed with other inodes than it is looked at "
                        "with, as on an overlay whose layers lie on other file systems, and there "
                        "a subfolder exchanged as it is listed cannot be told";
    }
    const Meddling meddling;
    bool swapped = false;
    afterListing = [&](DIR* list, const char* name) {
        if (name != std::string("webkitgtk") || std::exchange(swapped, true)) return;
        ASSERT_EQ(renameat2(dirfd(list), name, AT_FDCWD, other.c_str(), RENAME_EXCHANGE), 0);
    };
    expectASwappedSubfolderLeft(swapped);
}

/// What another program may exchange for a subfolder of the scratch folder as it is listed, and
/// what the trace log is to say of why it stays.
struct Exchanged {
    const char* what;
    bool older;  ///< made before the scratch folder, as a folder from elsewhere is
    fs::perms perms;
    const char* why;
    bool nobody = false;  ///< whether both are a user's without privileges, not the administrator's
};

TEST_P(RemovalTest, LeavesAsItWasAFolderExchangedForASubfolderAsItIsListedOnAnOverlay) {
    // There the listing numbers a subfolder with its layer's inode, not with the one a look gives.
    constexpr int kCannotMount = 2;
    constexpr int kFiles = 50;
    const char* const before = "it was made before the scratch folder";
    const char* const listed = "something else took its name as it was listed";
    const char* const unread = "it cannot be read";
    const fs::perms writable = fs::perms::owner_write | fs::perms::owner_exec;
    const std::vector<Exchanged> cases{
        {"an older folder", true, fs::perms::owner_all, before},
        {"an older folder at mode 0000", true, fs::perms::none, before},
        {"a newer folder", false, fs::perms::owner_all, listed},
        {"a newer folder at mode 0000", false, fs::perms::none, listed},
        // Such a user could not move a folder that it may not write in.
        {"nobody's older folder at mode 0300", true, writable, before, true},
        {"nobody's newer folder at mode 0300", false, writable, unread, true},
        {"nobody's newer folder", false, fs::perms::owner_all, listed, true},
    };
    for (const bool lowerOnTmpfs : {true, false}) {
        for (const Exchanged& exchanged : cases) {
            const std::string what =
                exchanged.what + std::string(lowerOnTmpfs
                                                 ? ", on two tmpfs"
                                                 : ", on a tmpfs above the test's file system");
            testing::internal::CaptureStderr();
            const int ended = apart([&] {
                const fs::path merged = fs::path(above.path()) / "merged";
                if (!mountOverlay(above.path(), lowerOnTmpfs)) return kCannotMount;
                if (exchanged.nobody) {
                    fs::permissions(above.path(), fs::perms::others_exec, fs::perm_options::add);
                    fs::permissions(merged, fs::perms::all | fs::perms::sticky_bit);
                    if (!becomeNobody()) return 1;
                }
                setenv("TMPDIR", merged.c_str(), 1);
                const fs::path victim = merged / "victim";
                const auto makeVictim = [&] {
                    fs::create_directory(victim);
                    for (int file = 0; file < kFiles; ++file) put(victim / std::to_string(file));
                    fs::permissions(victim, exchanged.perms);
                };
                // Birth times may be told no finer than the kernel's tick.
                const auto tick = [] { usleep(20000); };
                if (exchanged.older) {
                    makeVictim();
                    tick();
                }
                const Meddling meddling;
                bool swapped = false;
                afterListing = [&](DIR* list, const char* name) {
                    if (name != std::string("webkitgtk") || std::exchange(swapped, true)) return;
                    if (renameat2(dirfd(list), name, AT_FDCWD, victim.c_str(), RENAME_EXCHANGE) !=
                        0) {
                        std::perror("renameat2");
                    }
                };
                fs::path path;
                const auto fill = [&](const fs::path& scratch) {
                    path = scratch;
                    fs::create_directories(scratch / "webkitgtk" / "deep");
                    put(scratch / "webkitgtk" / "deep" / "cache");
                    put(scratch / "cookies");
                    if (!exchanged.older) {
                        tick();
                        makeVictim();
                    }
                };
                if (GetParam() == std::string("handed")) {
                    const fs::path handed = merged / "handed";
                    fs::create_directory(handed);
                    const Descriptor opened(
                        open(handed.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                    const HandedFolder scratch(handed, opened);
                    fill(handed);
                } else {
                    const TemporaryFolder scratch;
                    fill(scratch.path());
                }
                const fs::path kept = path / "webkitgtk";
                struct stat left {};
                const bool there = stat(kept.c_str(), &left) == 0;
                int files = 0;
                if (there) {
                    fs::permissions(kept, fs::perms::owner_all, fs::perm_options::add);
                    files = static_cast<int>(std::distance(fs::directory_iterator(kept), {}));
                }
                const bool asItWas = there && fs::perms(left.st_mode & 07777) == exchanged.perms;
                std::fprintf(stderr, "swapped %d, %d files kept, mode %04o, cookies %s\n", swapped,
                             files, left.st_mode & 07777,
                             fs::exists(path / "cookies") ? "kept" : "gone");
                return swapped && files == kFiles && asItWas && !fs::exists(path / "cookies") ? 0
                                                                                              : 1;
            });
            const std::string trace = testing::internal::GetCapturedStderr();
            if (ended == kCannotMount) GTEST_SKIP() << "no overlay can be mounted here";

            EXPECT_EQ(ended, 0) << what << '\n' << trace;
            EXPECT_THAT(trace, testing::ContainsRegex("left .*/webkitgtk as it is, since " +
                                                      std::string(exchanged.why)))
                << what;
        }
    }
}

TEST_P(RemovalTest, LeavesAMountOfAnyKindOnASubfolder) {
    constexpr int kCannotMount = 2;
    struct Mounting {
        const char* what;
        std::function<bool(const fs::path& on)> mount;
    };
    const std::vector<Mounting> kinds{
        {"a tmpfs",
         [](const fs::path& on) { return mount("getwell", on.c_str(), "tmpfs", 0, nullptr) == 0; }},
        {"another folder of the same file system",
         [&](const fs::path& on) {
             return mount(other.c_str(), on.c_str(), nullptr, MS_BIND, nullptr) == 0;
         }},
        {"the subfolder itself",
         [](const fs::path& on) {
             return mount(on.c_str(), on.c_str(), nullptr, MS_BIND, nullptr) == 0;
         }},
    };
    for (const Mounting& kind : kinds) {
        const int ended = apart([&] {
            // Out of the test's sight, and gone with this process.
            if (unshare(CLONE_NEWNS) != 0 ||
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
                return kCannotMount;
            }
            setenv("TMPDIR", above.path().c_str(), 1);
            fs::path mounted;
            bool ready = false;
            testing::internal::CaptureStderr();
            clearAway(
                [&](const fs::path& scratch) {
                    mounted = scratch / "mounted";
                    fs::create_directory(mounted);
                    ready = kind.mount(mounted);
                    put(mounted / "file");
                },
                [](const fs::path&) {});
            const std::string trace = testing::internal::GetCapturedStderr();
            if (!ready) return kCannotMount;
            const bool kept = fs::exists(mounted / "file");
            const std::string left = "left " + mounted.string() + " as it is";
            const bool said = trace.find(left) != std::string::npos;
            if (!kept || !said) std::fprintf(stderr, "kept: %d\n%s", kept, trace.c_str());
            return kept && said ? 0 : 1;
        });
        if (ended == kCannotMount) GTEST_SKIP() << "no file system can be mounted here";
        EXPECT_EQ(ended, 0) << kind.what;
        // What the mount covered stays, and a folder to be handed over must be empty.
        fs::remove_all(folder);
        fs::create_directory(folder);
    }
}

TEST_P(RemovalTest, LeavesWholeASubfolderWhoseListingFailsPartWay) {
    const Meddling meddling;
    ino_t failing = 0;
    std::map<DIR*, int> steps;
    listingFails = [&](DIR* list) {
        struct stat listed {};
        // Past "." and "..", at least one of the files has been listed by then.
        return fstat(dirfd(list), &listed) == 0 && listed.st_ino == failing && ++steps[list] > 3;
    };
    testing::internal::CaptureStderr();
    const fs::path path = clearAway(
        [&](const fs::path& scratch) {
            fs::create_directory(scratch / "webkitgtk");
            put(scratch / "webkitgtk" / "one");
            put(scratch / "webkitgtk" / "two");
            put(scratch / "cookies");
            struct stat made {};
            ASSERT_EQ(stat((scratch / "webkitgtk").c_str(), &made), 0);
            failing = made.st_ino;
        },
        [](const fs::path&) {});
    const std::string trace = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(fs::exists(path / "webkitgtk" / "one")) << trace;
    EXPECT_TRUE(fs::exists(path / "webkitgtk" / "two")) << trace;
    EXPECT_FALSE(fs::exists(path / "cookies")) << trace;
    EXPECT_THAT(trace, HasSubstr("left " + (path / "webkitgtk").string() + " as it is"));
    EXPECT_THAT(trace, HasSubstr(std::strerror(EIO)));
    fs::remove_all(path);
}

TEST_P(RemovalTest, SaysWhyAFileThatCannotGoStays) {
    if (!setUndeletable(other / "file", true))
        GTEST_SKIP() << "no file here can be kept from going";
    setUndeletable(other / "file", false);
    fs::path stuck;
    testing::internal::CaptureStderr();
    const fs::path path = clearAway(
        [&](const fs::path& scratch) {
            stuck = scratch / "stuck";
            put(stuck);
            setUndeletable(stuck, true);
        },
        [](const fs::path&) {});
    const std::string trace = testing::internal::GetCapturedStderr();
    setUndeletable(stuck, false);

    EXPECT_THAT(trace, HasSubstr("cannot remove " + stuck.string() + ": " + std::strerror(EPERM)));
    fs::remove_all(path);
}

INSTANTIATE_TEST_SUITE_P(Folders, RemovalTest, testing::Values("handed", "temporary"));

/// With TMPDIR set as a test wants, and as it was again afterwards.
class TemporaryFolderTest : public testing::Test {
protected:
    void setTemporaryDir(const std::string& path) { setenv("TMPDIR", path.c_str(), 1); }
    ~TemporaryFolderTest() override {
        if (was_) {
            setenv("TMPDIR", was_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> was_ =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
};

TEST_F(TemporaryFolderTest, LiesInTheSystemsFolderWhenTmpdirNamesNone) {
    for (const char* named : {"/nowhere/at/all", "/dev/null"}) {
        setTemporaryDir(named);
        const TemporaryFolder folder;
        EXPECT_THAT(folder.path(), StartsWith("/tmp/getwell-")) << named;
        EXPECT_TRUE(fs::is_directory(folder.path())) << named;
    }
}

/// What another program may put in the place of a folder the moment it is made, and whether that is
/// there still when the folder made next has gone.
struct SwappedIn {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> kept;
    bool mayBeMade = true;
};

TEST_F(TemporaryFolderTest, LeavesWhatTakesTheNameOfTheFolderMadeAndMakesAnother) {
    const TemporaryFolder shared;
    setTemporaryDir(shared.path());
    const fs::path target = fs::path(shared.path()) / "target";
    fs::create_directory(target);
    put(target / "file");
    const fs::path alone = fs::path(shared.path()) / "alone";
    fs::create_directory(alone);
    fs::permissions(alone, fs::perms::owner_all);
    const auto folder = [](fs::perms perms) {
        return [perms](const fs::path& path) {
            fs::create_directory(path);
            fs::permissions(path, perms);
        };
    };
    const auto isFolder = [](const fs::path& path) {
        return fs::is_directory(fs::symlink_status(path));
    };
    const std::vector<SwappedIn> cases{
        {"a folder with something in it",
         [&](const fs::path& path) {
             folder(fs::perms::owner_all)(path);
             put(path / "file");
         },
         [](const fs::path& path) { return fs::exists(path / "file"); }},
        {"an empty folder that others may use",
         folder(fs::perms::owner_all | fs::perms::others_all), isFolder},
        // Only the system's administrator may give a folder away.
        {"an empty folder of another user's",
         [&](const fs::path& path) {
             folder(fs::perms::owner_all)(path);
             ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
         },
         isFolder, geteuid() == 0},
        {"a link to a folder",
         [&](const fs::path& path) { fs::create_directory_symlink(target, path); },
         [&](const fs::path& path) { return fs::is_symlink(path) && fs::exists(target / "file"); }},
        // As a folder just made would be, but for the link.
        {"a link to an empty folder of this user's alone",
         [&](const fs::path& path) { fs::create_directory_symlink(alone, path); },
         [&](const fs::path& path) { return fs::is_symlink(path) && fs::is_empty(alone); }},
        {"a file", put,
         [](const fs::path& path) { return fs::is_regular_file(fs::symlink_status(path)); }},
    };
    for (const SwappedIn& swapped : cases) {
        if (!swapped.mayBeMade) continue;
        const fs::path theirs = fs::path(shared.path()) / "theirs";
        swapped.make(theirs);
        fs::path took;
        const Meddling meddling;
        afterMaking = [&](const char* made) {
            if (!took.empty()) return;
            took = made;
            swap(made, theirs);
        };
        testing::internal::CaptureStderr();
        try {
            const TemporaryFolder made;
            EXPECT_NE(made.path(), took) << swapped.what;
            EXPECT_TRUE(isFolder(made.path())) << swapped.what;
        } catch (const DeviceError& error) {
            ADD_FAILURE() << swapped.what << ": " << error.what();
        }
        const std::string trace = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(swapped.kept(took)) << swapped.what;
        EXPECT_THAT(trace, HasSubstr("left " + took.string() + " as it is")) << swapped.what;
        fs::remove(theirs);
        fs::remove_all(took);
    }
}

TEST_F(TemporaryFolderTest, LeavesAsItWasAFolderOfItsUsersThatItCannotReadTakingTheNameMade) {
    // As the system's administrator, it could read any; another user's must be given its rights.
    const TemporaryFolder above;
    const fs::path shared = fs::path(above.path()) / "tmp";
    fs::create_directory(shared);
    fs::permissions(above.path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(shared, fs::perms::sticky_bit | fs::perms::all);
    for (const fs::perms perms :
         {fs::perms::none, fs::perms::owner_write | fs::perms::owner_exec}) {
        const auto mode = static_cast<unsigned>(perms);
        testing::internal::CaptureStderr();
        const int ended = apart([&] {
            if (geteuid() == 0 && !becomeNobody()) return 1;
            setenv("TMPDIR", shared.c_str(), 1);
            const fs::path theirs = shared / "theirs";
            fs::create_directory(theirs);
            put(theirs / "file");
            fs::permissions(theirs, perms);
            const Meddling meddling;
            bool swapped = false;
            afterMaking = [&](const char* made) {
                if (std::exchange(swapped, true)) return;
                swap(made, theirs);
                std::fprintf(stderr, "took %s\n", made);
            };
            try {
                const TemporaryFolder made;
            } catch (const DeviceError& error) {
                std::fprintf(stderr, "%s\n", error.what());
                return 1;
            }
            return 0;
        });
        const std::string trace = testing::internal::GetCapturedStderr();

        EXPECT_EQ(ended, 0) << trace;
        const auto took = trace.find("took ");
        ASSERT_NE(took, std::string::npos) << trace;
        const fs::path taken = trace.substr(took + 5, trace.find('\n', took) - took - 5);
        struct stat left {};
        ASSERT_EQ(stat(taken.c_str(), &left), 0) << taken;
        EXPECT_EQ(left.st_mode & 07777, mode) << std::oct << mode << '\n' << trace;
        EXPECT_THAT(trace, HasSubstr("left " + taken.string() + " as it is")) << std::oct << mode;
        fs::permissions(taken, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_TRUE(fs::exists(taken / "file")) << std::oct << mode;
        for (const auto& left : fs::directory_iterator(shared)) fs::remove_all(left);
    }
}

TEST_F(TemporaryFolderTest, GivesUpWhenTheNameOfEachFolderMadeIsTaken) {
    const TemporaryFolder shared;
    setTemporaryDir(shared.path());
    std::vector<fs::path> taken;
    const Meddling meddling;
    afterMaking = [&](const char* made) {
        const fs::path theirs =
            fs::path(shared.path()) / ("theirs-" + std::to_string(taken.size()));
        fs::create_directory(theirs);
        put(theirs / "file");
        swap(made, theirs);
        taken.push_back(made);
    };
    testing::internal::CaptureStderr();
    try {
        const TemporaryFolder made;
        ADD_FAILURE() << "took " << made.path();
    } catch (const DeviceError& error) {
        EXPECT_THAT(error.what(), HasSubstr(shared.path() + "/getwell-"));
    }
    testing::internal::GetCapturedStderr();

    EXPECT_GT(taken.size(), 1u);
    for (const fs::path& made : taken) EXPECT_TRUE(fs::exists(made / "file")) << made;
}

TEST_F(TemporaryFolderTest, LeavesNoFolderBehindWhenItCannotOpenOrReadTheOneMade) {
    const TemporaryFolder shared;
    setTemporaryDir(shared.path());
    // With no descriptor to spare, the folder made cannot be opened; with one, it cannot be read.
    for (const int spare : {0, 1}) {
        testing::internal::CaptureStderr();
        const int ended = apart([spare] {
            constexpr int kLimit = 64;
            rlimit limit{};
            getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = kLimit;
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 1;
            std::vector<int> used;
            for (int number = 0; (number = dup(STDERR_FILENO)) >= 0;) used.push_back(number);
            for (int freed = 0; freed < spare && !used.empty(); ++freed) {
                close(used.back());
                used.pop_back();
            }
            try {
                const TemporaryFolder made;
            } catch (const DeviceError& error) {
                // The sanitizers need a descriptor of their own to look at the error.
                for (const int number : used) close(number);
                std::fputs(error.what(), stderr);
            }
            return 0;
        });
        const std::string trace = testing::internal::GetCapturedStderr();

        EXPECT_EQ(ended, 0) << spare << " to spare: " << trace;
        EXPECT_TRUE(fs::is_empty(shared.path())) << spare << " to spare: " << trace;
    }
}

/// Makes folders under each of the umasks that take some of the owner's own rights, as it may,
/// in the temporary folder `shared`, and says what went wrong, or nothing if each was right: for
/// the owner alone, the only one made, with nothing said, and gone with nothing left.
std::string makeUnderUmasksThatTakeTheOwnersRights(const fs::path& shared,
                                                   const std::vector<mode_t>& umasks) {
    std::string wrong;
    for (const mode_t mask : umasks) {
        const std::string under = "under umask 0" + std::to_string(mask / 64) +
                                  std::to_string(mask / 8 % 8) + std::to_string(mask % 8) + ": ";
        testing::internal::CaptureStderr();
        const mode_t was = umask(mask);
        try {
            const TemporaryFolder made;
            umask(was);
            const fs::perms perms = fs::status(made.path()).permissions();
            if (perms != fs::perms::owner_all) wrong += under + "not for the owner alone\n";
            put(fs::path(made.path()) / "cache");
            if (!fs::exists(fs::path(made.path()) / "cache")) wrong += under + "cannot be used\n";
            if (std::distance(fs::directory_iterator(shared), fs::directory_iterator()) != 1) {
                wrong += under + "others made\n";
            }
        } catch (const DeviceError& error) {
            wrong += under + error.what() + '\n';
        }
        umask(was);
        const std::string trace = testing::internal::GetCapturedStderr();
        if (!trace.empty()) wrong += under + "said " + trace;
        if (!fs::is_empty(shared)) wrong += under + "left a folder\n";
    }
    return wrong;
}

TEST_F(TemporaryFolderTest, GivesItsOwnerTheRightsThatAUmaskTakes) {
    const TemporaryFolder shared;
    setTemporaryDir(shared.path());
    EXPECT_EQ(makeUnderUmasksThatTakeTheOwnersRights(shared.path(), {0200, 0277, 0300, 0377, 0777}),
              "");
}

TEST_F(TemporaryFolderTest, GivesItsOwnerTheRightsThatAUmaskTakesForAUserWithoutPrivileges) {
    if (geteuid() != 0) GTEST_SKIP() << "only the system's administrator can act as another user";
    const TemporaryFolder above;
    const fs::path shared = fs::path(above.path()) / "tmp";
    fs::create_directory(shared);
    fs::permissions(above.path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(shared, fs::perms::sticky_bit | fs::perms::all);
    const int ended = apart([&] {
        if (!becomeNobody()) return 1;
        setenv("TMPDIR", shared.c_str(), 1);
        const std::string wrong =
            makeUnderUmasksThatTakeTheOwnersRights(shared, {0200, 0277, 0300, 0377, 0777});
        std::fputs(wrong.c_str(), stderr);  // seen when the test fails
        return wrong.empty() ? 0 : 1;
    });
    EXPECT_EQ(ended, 0);
}

TEST_F(TemporaryFolderTest, NamesTheCallThatFailedAndItsOwnErrorWhenItRefuses) {
    if (geteuid() != 0) GTEST_SKIP() << "only the system's administrator can act as another user";
    constexpr int kCannotHide = 2;
    const TemporaryFolder above;
    const fs::path shared = fs::path(above.path()) / "tmp";
    fs::create_directory(shared);
    fs::permissions(above.path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(shared, fs::perms::sticky_bit | fs::perms::all);
    testing::internal::CaptureStderr();
    const int ended = apart([&] {
        // Without /proc, a folder made without its owner's right to read it cannot be given it.
        if (!hideProc()) return kCannotHide;
        if (!becomeNobody()) return 1;
        setenv("TMPDIR", shared.c_str(), 1);
        umask(0477);
        try {
            const TemporaryFolder made;
            std::fprintf(stderr, "made %s\n", made.path().c_str());
        } catch (const DeviceError& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        return 0;
    });
    const std::string trace = testing::internal::GetCapturedStderr();
    if (ended == kCannotHide) GTEST_SKIP() << "/proc cannot be hidden here";

    EXPECT_EQ(ended, 0) << trace;
    EXPECT_THAT(trace, HasSubstr(std::string(std::strerror(ENOENT)) + " (chmod)"));
    EXPECT_THAT(trace, testing::Not(HasSubstr(std::strerror(EACCES))));
    EXPECT_TRUE(fs::is_empty(shared)) << trace;
}

/// A folder made that cannot be made its user's alone, whatever other programs do, and why not.
struct Unfit {
    const char* what;
    std::function<void(const char* made)> make;
    std::function<int(int file, mode_t mode)> changing;
    const char* why;
    bool mayBeMade = true;
};

TEST_F(TemporaryFolderTest, RemovesAtOnceAndSaysWhyAFolderMadeThatCannotBeItsUsersAlone) {
    const TemporaryFolder shared;
    setTemporaryDir(shared.path());
    // As vfat has it: modes as it was mounted, and either an error or nothing for a change of them.
    const auto keepsModes = [](int, mode_t) {
        errno = EPERM;
        return -1;
    };
    const auto ignoresModes = [](int, mode_t) { return 0; };
    const auto modeOf = [](mode_t mode) {
        return [mode](const char* made) { ASSERT_EQ(chmod(made, mode), 0); };
    };
    const std::vector<Unfit> cases{
        {"a file system without modes", modeOf(0755), keepsModes,
         "keeps it at mode 0755 (Operation not permitted)"},
        {"a file system without modes that says nothing of it", modeOf(0755), ignoresModes,
         "keeps it at mode 0755"},
        {"a file system without modes under a umask", modeOf(0500), ignoresModes,
         "keeps it at mode 0500"},
        // Only the system's administrator may give folders away.
        {"a file system without owners",
         [](const char* made) { ASSERT_EQ(chown(made, kNobody, kNobody), 0); }, nullptr,
         "gives every folder in", geteuid() == 0},
    };
    for (const Unfit& unfit : cases) {
        if (!unfit.mayBeMade) continue;
        const bool ownerless = unfit.changing == nullptr;
        if (ownerless) {
            ASSERT_EQ(chown(shared.path().c_str(), kNobody, kNobody), 0);
        }
        int makings = 0;
        const Meddling meddling;
        afterMaking = [&](const char* made) {
            ++makings;
            unfit.make(made);
        };
        changingMode = unfit.changing;
        testing::internal::CaptureStderr();
        try {
            const TemporaryFolder made;
            ADD_FAILURE() << unfit.what << ": took " << made.path();
        } catch (const DeviceError& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot make the folder " + shared.path()))
                << unfit.what;
            EXPECT_THAT(error.what(), HasSubstr("this user's alone")) << unfit.what;
            EXPECT_THAT(error.what(), HasSubstr(unfit.why)) << unfit.what;
        }
        const std::string trace = testing::internal::GetCapturedStderr();
        if (ownerless) {
            ASSERT_EQ(chown(shared.path().c_str(), geteuid(), getegid()), 0);
        }

        EXPECT_EQ(makings, 1) << unfit.what << ": " << trace;
        EXPECT_TRUE(fs::is_empty(shared.path())) << unfit.what;
    }
}

TEST_F(TemporaryFolderTest, SaysWhyWhenNoneCanBeMade) {
    setTemporaryDir("/proc");
    try {
        const TemporaryFolder folder;
        ADD_FAILURE() << "made " << folder.path();
    } catch (const DeviceError& error) {
        EXPECT_THAT(error.what(), HasSubstr("/proc/getwell-"));
        EXPECT_THAT(error.what(), HasSubstr(": "));
    }
}

}  // namespace
}  // namespace platform
