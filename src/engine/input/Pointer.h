#pragma once

#include <functional>

#include "engine/display/Node.h"

namespace engine {

/// What the controls of an overlay answer to. Any of the three may be left out.
struct PointerHandlers {
    std::function<void()> press;    ///< the finger lands on the node
    std::function<void()> release;  ///< it lifts while still over the node
    std::function<void()> tap;      ///< follows `release`
    bool stopsTap = false;          ///< the node's ancestors do not hear of its taps
};

Handle onPointer(Node& node, Object& owner, PointerHandlers handlers);

}  // namespace engine
