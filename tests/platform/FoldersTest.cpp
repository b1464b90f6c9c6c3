#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/Folders.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A folder that is to be handed over, and the descriptor that `hand` opens.
class HandedFolderTest : public testing::Test {
protected:
    HandedFolderTest() { fs::create_directory(folder); }
    ~HandedFolderTest() override {
        if (descriptor >= 0) close(descriptor);
    }

    void hand(const fs::path& handed) { descriptor = open(handed.c_str(), O_RDONLY | O_CLOEXEC); }

    static void put(const fs::path& file) { std::ofstream(file) << "kept"; }

    TemporaryFolder above;
    fs::path folder = fs::path(above.path()) / "scratch";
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

TEST_F(HandedFolderTest, StaysWhenOnlyNamedOrNotFresh) {
    const fs::path other = fs::path(above.path()) / "other";
    fs::create_directory(other);

    // Named by hand: with no descriptor, or with one of another folder.
    hand(other);
    HandedFolder{folder, -1};
    HandedFolder{folder, descriptor};
    EXPECT_TRUE(fs::exists(folder));

    // Handed over open, but holding something already.
    put(other / "file");
    HandedFolder{other, descriptor};
    EXPECT_TRUE(fs::exists(other / "file"));

    // Handed over fresh, but another folder has taken the name since.
    close(descriptor);
    hand(folder);
    std::optional<HandedFolder> scratch(std::in_place, folder, descriptor);
    fs::rename(folder, fs::path(above.path()) / "moved");
    fs::rename(other, folder);
    scratch.reset();
    EXPECT_TRUE(fs::exists(folder / "file"));
}

}  // namespace
}  // namespace platform
