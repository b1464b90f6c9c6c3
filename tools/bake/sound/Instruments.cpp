// The layers that are played on sampled instruments: notes, drum and part.

#include "Sampler.h"
#include "Score.h"
#include "Source.h"
#include "Text.h"

namespace bake {
namespace {

// Entries are found by name. The ukulele shares program 24 with the guitar and differs in its
// third value.
constexpr Instrument kInstruments[] = {
    {"celesta", 8},  {"glockenspiel", 9}, {"musicbox", 10},   {"vibraphone", 11},
    {"marimba", 12}, {"xylophone", 13},   {"guitar", 24},     {"ukulele", 24, 8},
    {"bass", 32},    {"pizzicato", 45},   {"harp", 46},       {"tuba", 58},
    {"bassoon", 70}, {"clarinet", 71},    {"flute", 73},      {"recorder", 74},
    {"ocarina", 79}, {"kalimba", 108},    {"steeldrum", 114}, {"applause", 126},
};

constexpr Instrument kDrumKit{.name = "drums", .program = 0, .bank = 128};

struct Drum {
    std::string_view name;
    int key;
};

constexpr Drum kDrums[] = {
    {"clap", 39},   {"block", 76},    {"lowblock", 77},
    {"shaker", 82}, {"belltree", 84}, {"castanets", 85},
};

constexpr int kVelocity = 96;
// Pitch and keys are updated once per this many frames, so a key may start or stop up to 63 frames
// late.
constexpr std::size_t kBendFrames = 64;
/// How far the end of a score may lie from the end of its sound, in seconds.
constexpr double kScoreTolerance = 0.1;

/// Keys that sound together for one step; none for a rest.
using Chord = std::vector<int>;

std::vector<Chord> parseChords(const std::string& text) {
    std::vector<Chord> chords;
    for (const std::string& word : split(text, ' ')) {
        chords.emplace_back();
        // A rest keeps its empty chord and so still takes up a step: "C4+E4 - G4" gives three
        // chords, the middle one empty.
        if (word == "-") continue;
        for (const std::string& note : split(word, '+')) chords.back().push_back(parseKey(note));
    }
    return chords;
}

/// A run of chords at an even pace.
struct Phrase {
    std::vector<Chord> chords;
    double step;
    double hold;
    Curve bend;

    // Renders in short blocks, with the signal's length as the clock. Two cursors run over the
    // chords: `pressed` leads and `released` follows once the hold has passed. Three chords with a
    // step of 0.1 and a hold of 0.2 last 0.4 s, and the bend spreads over that time.
    Signal play(Sampler& sampler, double semitones) const {
        const double length = step * (chords.size() - 1) + hold;
        Signal signal;
        std::size_t pressed = 0;
        std::size_t released = 0;
        while (released < chords.size()) {
            const double now = toSeconds(signal.size());
            sampler.bend(semitones + bend.at(now / length));
            // Releases come before presses. When hold equals step, a repeated key is let go and
            // struck again; the other way round, the release would cut off the new note.
            for (; released < pressed && released * step + hold <= now; ++released) {
                for (int key : chords[released]) sampler.release(key);
            }
            for (; pressed < chords.size() && pressed * step <= now; ++pressed) {
                for (int key : chords[pressed]) sampler.press(key, kVelocity);
            }
            sampler.render(signal, kBendFrames);
        }
        sampler.ringOut(signal);
        return signal;
    }
};

Source sourceOf(const Instrument& instrument, const Phrase& phrase) {
    // Both checks protect play: with no chords, size() - 1 would wrap around, and a lone chord
    // without a hold would make the length 0.
    if (phrase.chords.empty() || phrase.hold <= 0) throw std::runtime_error("nothing to play");
    // The source owns its phrase and sampler, and is mutable because playing changes the sampler.
    return [phrase, sampler = Sampler(instrument)](const Take& take) mutable {
        return phrase.play(sampler, take.semitones);
    };
}

}  // namespace

Source makeNotes(Line& line, const Cookbook&) {
    const double step = line.seconds("step", 0.1);
    return sourceOf(rowNamed(kInstruments, line.subject()),
                    {.chords = parseChords(line.text("play")),
                     .step = step,
                     .hold = line.seconds("hold", step),
                     .bend = line.curve("bend", "0")});
}

// A drum is a phrase of one chord with one key, so its length is the hold alone and the step does
// not matter.
Source makeDrum(Line& line, const Cookbook&) {
    return sourceOf(kDrumKit, {.chords = {{rowNamed(kDrums, line.subject()).key}},
                               .step = 0,
                               .hold = line.seconds("hold", 0.2),
                               .bend = line.curve("bend", "0")});
}

Source makePart(Line& line, const Cookbook&) {
    // Voices count from 1 in a recipe and channels from 0.
    const int channel = static_cast<int>(line.number("voice")) - 1;
    return [channel, score = scoreOf(line),
            sampler = Sampler(rowNamed(kInstruments, line.text("on")))](const Take& take) mutable {
        Signal signal;
        sampler.bend(take.semitones);
        sampler.playFile(signal, compileScore(score), channel);
        // Measured before ringOut, so the fading tail does not count: a sound of 8 s accepts a
        // score of 7.9 to 8.1 s.
        const double played = toSeconds(signal.size());
        if (std::abs(played - take.seconds) > kScoreTolerance) {
            throw std::runtime_error(score.string() + " lasts " + std::to_string(played) +
                                     " s, which is not the length of its sound");
        }
        sampler.ringOut(signal);
        return signal;
    };
}

}  // namespace bake
