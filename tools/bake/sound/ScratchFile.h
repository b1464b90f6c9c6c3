#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// A new file with a name of its own. It is removed again unless it is published.
class ScratchFile {
public:
    explicit ScratchFile(const std::filesystem::path& folder) {
        std::string name = folder / "sound-XXXXXX";
        const int descriptor = mkstemp(name.data());
        if (descriptor < 0) throw std::runtime_error("cannot write in " + folder.string());
        close(descriptor);
        path_ = name;
    }

    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    ~ScratchFile() {
        std::error_code alreadyGone;
        std::filesystem::remove(path_, alreadyGone);
    }

    const std::filesystem::path& path() const { return path_; }

    /// Moves it to `target` in one step, so that another build never sees half a file.
    void publish(const std::filesystem::path& target) const {
        using std::filesystem::perms;
        permissions(path_, perms::group_read | perms::others_read,
                    std::filesystem::perm_options::add);
        rename(path_, target);
    }

private:
    std::filesystem::path path_;
};

}  // namespace bake
