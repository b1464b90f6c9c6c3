#pragma once

#include <set>
#include <string>

#include "game/core/SoundManager.h"

namespace game {

/// The looped noises of the patient's body, by name. It stops only what it has started.
class BodySounds {
public:
    static constexpr const char* kSeawater = "seawatersound";

    void startSound(const std::string& name) {
        if (playing_.insert(name).second) SoundManager::startLoop(name);
    }

    void stopSound(const std::string& name) {
        if (playing_.erase(name) > 0) SoundManager::stopLoop(name);
    }

private:
    std::set<std::string> playing_;
};

}  // namespace game
