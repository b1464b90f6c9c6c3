#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work` with each index below `count`, on all cores. If some calls throw, it throws what
/// the lowest of them did, so that a run always reports the same slip.
template <typename Work>
void inParallel(size_t count, Work work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    const auto run = [&] {
        for (size_t index; (index = next++) < count;) {
            try {
                work(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> others;
        const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
        while (others.size() + 1 < threads) others.emplace_back(run);
        run();
    }
    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace bake
