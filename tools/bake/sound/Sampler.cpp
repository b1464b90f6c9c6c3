/*
 * Plays instruments through FluidSynth without a sound card. Time advances only when `render` asks
 * for frames, so the order of presses, bends and renders decides what is heard when. `playFile`
 * follows the same clock: its player advances as blocks are rendered and hands notes back through
 * a callback to `press` and `release`.
 */
#include "Sampler.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

constexpr int kChannel = 0;
constexpr int kBendRange = 24;
constexpr int kBendCentre = 8192;
// Loops that wait for an end check once per block, about every 1.5 ms.
constexpr std::size_t kBlockFrames = 64;
constexpr double kLongestTail = 2;
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;

std::shared_ptr<fluid_synth_t> makeSynth() {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // Otherwise the player would reset the synthesiser after a song and cut off notes that still
    // sound.
    fluid_settings_setint(settings, "player.reset-synth", 0);
    // Ties the player to rendered samples instead of the system clock, since baking does not run
    // in real time.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    // The synthesiser uses its settings until it is deleted, so they must go second.
    return {new_fluid_synth(settings), [settings](fluid_synth_t* synth) {
                delete_fluid_synth(synth);
                delete_fluid_settings(settings);
            }};
}

struct ChannelTap {
    Sampler& sampler;
    int channel;
};

// Takes the place of the player's own event handling. Program changes, controllers and other
// channels in the file are ignored, so the instrument chosen in the constructor stays in use.
int forwardNote(void* data, fluid_midi_event_t* event) {
    const auto& tap = *static_cast<ChannelTap*>(data);
    if (fluid_midi_event_get_channel(event) != tap.channel) return FLUID_OK;
    const int type = fluid_midi_event_get_type(event);
    const int key = fluid_midi_event_get_key(event);
    if (type == kNoteOn) tap.sampler.press(key, fluid_midi_event_get_velocity(event));
    if (type == kNoteOff) tap.sampler.release(key);
    return FLUID_OK;
}

}  // namespace

Sampler::Sampler(const Instrument& instrument) {
    // Unpacking samples is the slow part of the bake. FluidSynth shares them while any synthesiser
    // holds them, so the first one to play an instrument is kept to the end.
    static std::mutex loading;
    // Never deleted, so the kept synthesisers are not torn down at exit. The keys are views, so an
    // instrument's name must live as long as the program.
    static auto& keepers = *new std::map<std::string_view, std::shared_ptr<fluid_synth_t>>;
    const std::lock_guard lock(loading);

    synth_ = makeSynth();
    const int font = fluid_synth_sfload(synth_.get(), GETWELL_SOUND_FONT, 0);
    if (font == FLUID_FAILED ||
        fluid_synth_program_select(synth_.get(), kChannel, font, instrument.bank,
                                   instrument.program) != FLUID_OK) {
        throw std::runtime_error("cannot load " + std::string(instrument.name) +
                                 " from " GETWELL_SOUND_FONT);
    }
    fluid_synth_pitch_wheel_sens(synth_.get(), kChannel, kBendRange);
    // Does nothing if the name is already there, so only the first synthesiser of each instrument
    // is kept.
    keepers.emplace(instrument.name, synth_);
}

void Sampler::press(int key, int velocity) {
    fluid_synth_noteon(synth_.get(), kChannel, key, velocity);
}

void Sampler::release(int key) {
    fluid_synth_noteoff(synth_.get(), kChannel, key);
}

void Sampler::bend(double semitones) {
    // An octave up gives 8192 * 1.5 = 12288. Two octaves up give 16384, one more than the wheel
    // can hold, hence the clamp.
    const long wheel = std::lround(kBendCentre * (1 + semitones / kBendRange));
    fluid_synth_pitch_bend(synth_.get(), kChannel, std::clamp<long>(wheel, 0, 2 * kBendCentre - 1));
}

void Sampler::render(Signal& signal, std::size_t frames) {
    Signal left(frames);
    Signal right(frames);
    fluid_synth_write_float(synth_.get(), frames, left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = 0; i < frames; ++i) signal.push_back(left[i] + right[i]);
}

void Sampler::ringOut(Signal& signal) {
    fluid_synth_all_notes_off(synth_.get(), kChannel);
    const std::size_t limit = signal.size() + toFrames(kLongestTail);
    while (signal.size() < limit && fluid_synth_get_active_voice_count(synth_.get()) > 0) {
        render(signal, kBlockFrames);
    }
    // Silences voices that outlast the limit, so they do not leak into whatever is rendered next.
    fluid_synth_all_sounds_off(synth_.get(), kChannel);
}

void Sampler::playFile(Signal& signal, std::string_view midi, int channel) {
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(
        new_fluid_player(synth_.get()), delete_fluid_player);
    // The callback runs inside the `render` calls below, so `tap` must stay alive until the loop
    // ends.
    ChannelTap tap{.sampler = *this, .channel = channel};
    fluid_player_set_playback_callback(player.get(), forwardNote, &tap);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());
    // The player loads the file only once rendering has begun, so the tick counts mean nothing
    // before the first block.
    do {
        render(signal, kBlockFrames);
    } while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
             fluid_player_get_current_tick(player.get()) <
                 fluid_player_get_total_ticks(player.get()));
}

}  // namespace bake
