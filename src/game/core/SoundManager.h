#pragma once

#include <string_view>

namespace game {

/// Plays the game's sounds by name. It keeps one record a name, so that the newest play of a sound
/// can be stopped or faded by its name alone. Levels are gains: 1 is the sound as baked.
class SoundManager {
public:
    /// Starts a loop unless it is playing. A name stays in the group it was first started in.
    static void startLoop(std::string_view name, double level = 1,
                          std::string_view group = "sound");
    /// Plays a sound once. With `playOneAtTime` it does not start while it is still sounding. A
    /// name stays in the group of its first play, as a loop's does.
    static void playSound(std::string_view name, double level = 1, double delay = 0,
                          bool playOneAtTime = false, std::string_view group = "sound");

    /// Stops a loop, or the newest play of a one-shot.
    static void stopLoop(std::string_view name);
    static void stopAllLoops(std::string_view group = "sound");

    /// Neither starts nor stops the sound: a loop faded to nothing runs on.
    static void fadeVolume(std::string_view name, double from = 0, double to = 1,
                           double seconds = 1);
    /// Reaches only a sound that is playing.
    static void setVolume(std::string_view name, double volume = 1);

    static bool mute();
    /// Silences every sound, or gives each its default volume back.
    static void setMute(bool mute);
};

}  // namespace game
