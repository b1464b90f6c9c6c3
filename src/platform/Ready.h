#pragma once

#include <future>
#include <utility>

namespace platform {

/// The answer to a request that took no time.
template <class T>
std::future<T> ready(T value) {
    std::promise<T> promise;
    promise.set_value(std::move(value));
    return promise.get_future();
}

}  // namespace platform
