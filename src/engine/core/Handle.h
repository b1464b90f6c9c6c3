#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

/// A call that waits in some list (a listener, a timer) and lapses with its owner.
struct Pending {
    Ref<Object> owner;

    bool live() const { return static_cast<bool>(owner); }
    void cancel() { owner = nullptr; }
};

/// Lets one call off a listener or a timer before its owner ends. Dropping it changes nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Pending> pending) : pending_(std::move(pending)) {}

    bool active() const {
        const auto pending = pending_.lock();
        return pending && pending->live();
    }

    void cancel() const {
        if (const auto pending = pending_.lock()) pending->cancel();
    }

private:
    std::weak_ptr<Pending> pending_;
};

}  // namespace engine
