#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string_view>

#include "Signal.h"

namespace bake {

/// A preset of the General MIDI sound font.
struct Instrument {
    std::string_view name;
    int program;
    int bank = 0;
};

/// One sampled instrument, played dry and in mono by FluidSynth.
class Sampler {
public:
    explicit Sampler(const Instrument& instrument);

    void press(int key, int velocity);
    void release(int key);
    /// Bends all notes by up to two octaves either way.
    void bend(double semitones);
    /// Appends the next `frames` of what is sounding.
    void render(Signal& signal, std::size_t frames);
    /// Releases every key and appends the notes' tails.
    void ringOut(Signal& signal);
    /// Plays the notes of one channel (from 0) of a standard MIDI file, to its last event.
    void playFile(Signal& signal, std::string_view midi, int channel);

private:
    std::shared_ptr<fluid_synth_t> synth_;
};

}  // namespace bake
