#pragma once

#include <functional>
#include <string_view>

#include "game/core/Engine.h"

namespace game {

/// What sets the two editions apart. The back-key edition answers the Back key; the promotion
/// edition has a banner, a back area on the folder and analytics instead.
class Edition {
public:
    virtual ~Edition() = default;

    virtual bool isPromotion() const = 0;
    virtual void startSession() {}
    virtual void logEvent(std::string_view /*name*/) {}
};

/// Calls `action` at the next press of the Back key, once. The promotion edition never does.
Handle onBackKey(Object& owner, std::function<void()> action);

}  // namespace game
