#pragma once

#include <future>

#include "game/core/Engine.h"

// Slow work goes on beside the game, and its results come back on the game's thread.

namespace game {

/// Calls `then` with the result in the first frame that finds it ready, unless `owner` has ended.
template <class T, class Then>
Handle whenReady(Object& owner, std::future<T> future, Then then) {
    const auto handle = std::make_shared<Handle>();
    const auto result = std::make_shared<std::future<T>>(std::move(future));
    *handle = runtime().displayFrame.listen(owner, [handle, result, then = std::move(then)] {
        if (result->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return runtime().shell().keepPace();
        }
        handle->cancel();
        then(result->get());
    });
    return *handle;
}

/// Does `work` on a thread of its own, where it must touch nothing of the game's.
template <class Work, class Then>
void inBackground(Object& owner, Work work, Then then) {
    whenReady(owner, std::async(std::launch::async, std::move(work)), std::move(then));
}

}  // namespace game
