#pragma once

#include <cstdint>

namespace engine {

/// A stream of random numbers (SplitMix64) that is the same on every machine for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform from `low` up to, but not including, `high`.
    double next(double low = 0, double high = 1) {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        bits ^= bits >> 31;
        return low + (high - low) * static_cast<double>(bits >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state_;
};

/// The next number of the run's own stream: uniform from `low` up to `high`.
double random(double low, double high);

}  // namespace engine
