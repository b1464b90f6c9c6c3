/*
 * Collects measurements and answers with their quantiles, and times a piece of work in
 * milliseconds.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace bench {

/// Measurements of one thing.
class Samples {
public:
    void add(double value) { values_.push_back(value); }

    /// The value that this share of the measurements does not exceed.
    double quantile(double share) const {
        // Sorts a copy, so the measurements keep their order.
        auto sorted = values_;
        std::ranges::sort(sorted);
        // Rounds down to a real measurement: the median of four is the second smallest.
        return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
    }
    double median() const { return quantile(0.5); }
    double max() const { return quantile(1); }
    std::size_t count() const { return values_.size(); }

private:
    std::vector<double> values_;
};

inline double millisecondsOf(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    // A steady clock is not disturbed when the system time is set.
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace bench
