/*
 * Basic arithmetic on samples: gain, mixing, fades along half a cosine, and the hash that seeds
 * `Random`.
 */
#include "Signal.h"

#include <algorithm>

namespace bake {
namespace {

// Given a reverse iterator, the same curve runs from the last sample inwards. The outermost sample
// becomes 0, and the level is 0.5 halfway.
template <typename Iterator>
void fade(Iterator edge, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i, ++edge) {
        *edge *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / frames);
    }
}

}  // namespace

void scale(Signal& signal, double gain) {
    for (float& sample : signal) sample *= gain;
}

void mixInto(Signal& target, const Signal& source, std::size_t start, double gain) {
    // Never shortens `target`; a gap before `start` is filled with silence.
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

void fadeIn(Signal& signal, double seconds) {
    fade(signal.begin(), std::min(signal.size(), toFrames(seconds)));
}

void fadeOut(Signal& signal, double seconds) {
    fade(signal.rbegin(), std::min(signal.size(), toFrames(seconds)));
}

std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

}  // namespace bake
