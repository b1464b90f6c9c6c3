#pragma once

#include <string_view>

#include "game/core/Engine.h"

namespace game {

/// A big button for small fingers: a picture centred on the origin that gives way when pressed, and
/// is triggered wherever the finger lifts.
class MainButton : public Node {
public:
    /// At `scaled` 1 the picture is shown at half its size.
    explicit MainButton(std::string_view picture, double scaled = 1);

    Signal<> triggered;
};

}  // namespace game
