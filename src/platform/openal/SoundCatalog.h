#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

/// The sound files that a mixer has been given. A file loaded twice is one sound.
class SoundCatalog {
public:
    struct Entry {
        Sound sound;
        std::string name;
        std::string path;
    };

    /// Looks only at the file's header.
    std::optional<Sound> add(const std::string& name, const std::string& path);
    const Entry* find(Sound sound) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace platform
