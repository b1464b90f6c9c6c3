#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// A notification with listeners. A listener may add and cancel others while it is called; those
/// it adds wait for the next dispatch.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Handle listen(Object& owner, Listener listener) {
        return add(owner, std::move(listener), false);
    }
    /// Listens for the next dispatch only.
    Handle once(Object& owner, Listener listener) { return add(owner, std::move(listener), true); }

    void dispatch(Args... args) {
        prune();
        for (const auto& slot : std::vector(slots_)) {
            if (!slot->live()) continue;
            if (slot->once) slot->cancel();
            slot->listener(args...);
        }
    }

    std::size_t listenerCount() {
        prune();
        return slots_.size();
    }

private:
    struct Slot : Pending {
        Listener listener;
        bool once;
    };

    Handle add(Object& owner, Listener listener, bool once) {
        prune();
        slots_.push_back(std::make_shared<Slot>(Slot{{owner}, std::move(listener), once}));
        return Handle(slots_.back());
    }

    void prune() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->live(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
