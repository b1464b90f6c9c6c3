/*
 * Filters a signal sample by sample, giving low, band and high outputs from the same two states.
 * Retuning leaves those states alone, so a sweep carries on without a jump.
 */
#pragma once

#include <algorithm>

#include "Signal.h"

namespace bake {

/// A two-pole state-variable filter, which stays calm while it is being retuned.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    explicit Filter(double hertz = 1000, double q = std::numbers::sqrt2 / 2) { tune(hertz, q); }

    void tune(double hertz, double q) {
        // The limit of 0.45 keeps the angle short of a quarter turn, where the tangent grows
        // without bound.
        gain_ = std::tan(std::numbers::pi * std::clamp(hertz / kSampleRate, 0.0, 0.45));
        damping_ = 1 / q;
    }

    Output process(double input) {
        // Solves the feedback loop for the current sample, so no delay creeps in.
        const double high = (input - (damping_ + gain_) * bandState_ - lowState_) /
                            (1 + gain_ * (damping_ + gain_));
        const double band = gain_ * high + bandState_;
        const double low = gain_ * band + lowState_;
        bandState_ = gain_ * high + band;
        lowState_ = gain_ * band + low;
        // Scaling by the damping holds the band's peak at 1 whatever q is.
        return {.low = low, .band = band * damping_, .high = high};
    }

private:
    double gain_ = 0;
    double damping_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

inline void lowPass(Signal& signal, double hertz) {
    Filter filter(hertz);
    for (float& sample : signal) sample = filter.process(sample).low;
}

inline void highPass(Signal& signal, double hertz) {
    Filter filter(hertz);
    for (float& sample : signal) sample = filter.process(sample).high;
}

}  // namespace bake
