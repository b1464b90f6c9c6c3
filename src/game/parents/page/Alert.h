#pragma once

#include <functional>
#include <string>

#include "game/parents/Overlay.h"

namespace game {

/// A message about the network with two buttons. It shows at once, and goes when one is tapped.
class Alert : public Overlay {
public:
    struct Choice {
        std::string label;
        std::function<void()> action;
    };

    Alert(const std::string& title, const std::string& message, Choice left, Choice right);

private:
    void addButton(std::string_view picture, double x, Choice choice);
};

}  // namespace game
