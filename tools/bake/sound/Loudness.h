#pragma once

#include "Signal.h"

namespace bake {

/// The loudness, in LUFS, of the loudest stretch of `window` seconds (at most 0.4).
double loudestMoment(const Channels& channels, double window);

/// The loudness of the whole, in LUFS.
double overallLoudness(const Channels& channels);

/// Amplifies by `gain` as far as the peaks allow: those that would pass `ceiling` are smoothly
/// held down by a few dB at most, and beyond that the whole stays quieter.
void amplify(Channels& channels, double gain, double ceiling);

}  // namespace bake
