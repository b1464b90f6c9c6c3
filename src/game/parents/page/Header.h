#pragma once

#include <functional>
#include <string>

#include "game/core/Engine.h"

namespace game {

/// The title bar of a page, with its close button.
class Header : public Node {
public:
    Header();

    /// `width` is in the bar's own units.
    void setup(double width, const std::string& title);

    /// Called a moment after the first tap on the close button.
    std::function<void()> onClose;
    /// Set by that tap. Until it is cleared, the button does nothing.
    bool closed = false;

private:
    void close();

    Node& back_;
    Node& closeBut_;
    Ref<Node> titleText_;
};

}  // namespace game
