#pragma once

#include <string_view>

#include "game/core/Engine.h"

namespace game {

/// The three children's closed files, lying on the desk to be chosen from.
class CharacterChoice : public Node {
public:
    CharacterChoice();

    /// Brings the files in from beyond the left edge, one after the other.
    void slideIn();
    void slideOut();

    /// A file was tapped; gives the child's id.
    Signal<std::string_view> tapped;
};

}  // namespace game
