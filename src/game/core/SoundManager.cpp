/*
 * Plays sounds through the platform's audio and keeps a record for each name in a per-run map.
 * Starting a sound finds or makes its record and stores the new channel there; stopping, fading
 * and volume changes reach the sound through that channel. Gains pass through heard(), so a sound
 * started under mute still runs, at gain 0, while its record remembers the volume to give back.
 */
#include "game/core/SoundManager.h"

#include <map>
#include <string>
#include <utility>

#include "engine/assets/AssetManager.h"
#include "game/core/Time.h"

namespace game {

namespace {

struct Record {
    std::string group;
    bool playing = false;
    double defVolume = 1;                       ///< what unmuting gives back
    std::optional<platform::ChannelId> chanel;  ///< of the newest play
    Handle interval;                            ///< clears `playing` at the end of a one-shot
    double transform = 0;                       ///< the volume that a fade moves
    std::optional<Object> fade;                 ///< owns the tween of a fade while that runs
};

struct State : Object {
    // Timers and tweens below keep references to records. These hold because a map does not move
    // its entries when it grows, and nothing here erases one.
    std::map<std::string, Record, std::less<>> allSounds;
    bool mute = false;
};

State& state() {
    return perRun<State>();
}
platform::Audio& audio() {
    return runtime().platform().audio;
}
double heard(double level) {
    return state().mute ? 0 : level;
}

Record* find(std::string_view name) {
    const auto found = state().allSounds.find(name);
    return found == state().allSounds.end() ? nullptr : &found->second;
}

Record& findOrMake(std::string_view name, std::string_view group, double level) {
    const auto [entry, made] = state().allSounds.try_emplace(std::string(name));
    if (made) {
        entry->second.group = group;
        entry->second.defVolume = level;
    }
    return entry->second;
}

void setGain(const Record& record, double gain) {
    if (record.chanel) audio().setGain(*record.chanel, gain);
}

void stop(Record& record) {
    record.playing = false;
    record.interval.cancel();
    if (record.chanel) audio().stop(*record.chanel);
}

}  // namespace

void SoundManager::startLoop(std::string_view name, double level, std::string_view group) {
    Record& record = findOrMake(name, group, level);
    if (record.playing) return;
    record.playing = true;
    if (const auto sound = runtime().assets().getSound(name)) {
        record.chanel = audio().play(*sound, heard(level), true);
    }
}

void SoundManager::playSound(std::string_view name, double level, double delay, bool playOneAtTime,
                             std::string_view group) {
    // The name and group are copied into strings, since the caller's text may be gone when the
    // delay ends. The second call has a delay of 0 and so plays at once; `playOneAtTime` is tested
    // then, not now.
    if (delay > 0) {
        Time::delay(state(), delay,
                    [name = std::string(name), level, playOneAtTime, group = std::string(group)] {
                        playSound(name, level, 0, playOneAtTime, group);
                    });
        return;
    }

    Record& record = findOrMake(name, group, level);
    if (playOneAtTime && record.playing) return;
    // The timer of the play before would otherwise clear `playing` too early: a 3-second sound
    // played again after 2 seconds would count as finished 1 second into its second play.
    record.interval.cancel();
    record.playing = true;

    const auto sound = runtime().assets().getSound(name);
    if (!sound) {
        return trace("WARNING:, sound '" + std::string(name) + "' not found" +
                     std::string(40, '-'));
    }
    record.chanel = audio().play(*sound, heard(level), false);
    // Each play of a one-shot replaces the default, so unmuting goes by the newest level.
    record.defVolume = level;
    record.interval =
        runtime().timers().after(state(), sound->seconds, [&record] { record.playing = false; });
}

void SoundManager::stopLoop(std::string_view name) {
    if (Record* record = find(name); record && record->playing) stop(*record);
}

void SoundManager::stopAllLoops(std::string_view group) {
    for (auto& [name, record] : state().allSounds) {
        if (record.group != group || !record.playing) continue;
        stop(record);
        // Without a channel, a later fadeVolume() returns early and setMute() sets no gain here
        // until the sound is played again.
        record.chanel.reset();
    }
}

void SoundManager::fadeVolume(std::string_view name, double from, double to, double seconds) {
    Record* record = find(name);
    if (!record || !record->chanel) return;
    // The target becomes the default at once: a fade from 0 to 1 that is muted halfway comes back
    // at 1, not at 0.5.
    record->defVolume = to;
    record->transform = heard(from);
    setGain(*record, record->transform);
    // Replacing the object ends a fade that is still running, so two tweens never move the same
    // record's volume.
    Object& fade = record->fade.emplace();
    fade.tween(fade, seconds)
        .value(record->transform, heard(to))
        .onUpdate([record] { setGain(*record, record->transform); })
        .then([record] { record->fade.reset(); });
}

void SoundManager::setVolume(std::string_view name, double volume) {
    Record* record = find(name);
    if (!record || !record->playing || !record->chanel) return;
    record->defVolume = volume;
    setGain(*record, heard(volume));
}

bool SoundManager::mute() {
    return state().mute;
}

void SoundManager::setMute(bool mute) {
    // The new state is stored before the loop, so heard() already answers for it: a default of 0.6
    // gives 0 on muting and 0.6 on unmuting.
    const bool changed = std::exchange(state().mute, mute) != mute;
    for (auto& [name, record] : state().allSounds) {
        // A fade begun while muted runs from nothing to nothing, and would undo the unmuting.
        if (changed) record.fade.reset();
        setGain(record, heard(record.defVolume));
    }
}

}  // namespace game
