#pragma once

#include <functional>

#include "Cookbook.h"
#include "Signal.h"

namespace bake {

/// One playing of a layer; a repeated layer has many.
struct Take {
    double seconds;    ///< How long a source without a length of its own sounds.
    double semitones;  ///< How far above its written pitch.
    bool steady;       ///< It fills a whole loop, so its end must meet its beginning.
    Random& random;

    /// The rate nearest to `hertz` at which something can wobble in this take.
    double fitRate(double hertz) const {
        return steady ? std::round(hertz * seconds) / seconds : hertz;
    }
};

/// The raw sound of a layer, at any level.
using Source = std::function<Signal(const Take&)>;

// Each reads the options of one kind of layer; docs/sounds.md describes them.
Source makeTone(Line& line, const Cookbook& book);
Source makeNoise(Line& line, const Cookbook& book);
Source makeBubble(Line& line, const Cookbook& book);
Source makeStrike(Line& line, const Cookbook& book);
Source makeNotes(Line& line, const Cookbook& book);
Source makeDrum(Line& line, const Cookbook& book);
Source makePart(Line& line, const Cookbook& book);
Source makeVoice(Line& line, const Cookbook& book);

}  // namespace bake
