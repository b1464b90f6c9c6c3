/*
 * Gives each new path the next number from 1 up and appends its entry, so a sound's id less one is
 * its index.
 */
#include "platform/openal/SoundCatalog.h"

#include <algorithm>

#include "platform/openal/SoundFile.h"

namespace platform {

std::optional<Sound> SoundCatalog::add(const std::string& name, const std::string& path) {
    const auto known = std::ranges::find(entries_, path, &Entry::path);
    if (known != entries_.end()) return known->sound;

    const auto seconds = soundLength(path);
    if (!seconds) return std::nullopt;
    const Sound sound{.id = static_cast<std::uint32_t>(entries_.size() + 1), .seconds = *seconds};
    entries_.push_back({.sound = sound, .name = name, .path = path});
    return sound;
}

// The pointer leads into the vector, so it holds only until the next `add`, which may move the
// entries.
const SoundCatalog::Entry* SoundCatalog::find(Sound sound) const {
    return sound.id >= 1 && sound.id <= entries_.size() ? &entries_[sound.id - 1] : nullptr;
}

}  // namespace platform
