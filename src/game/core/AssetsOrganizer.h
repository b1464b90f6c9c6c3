#pragma once

#include <functional>
#include <string_view>

#include "game/core/Engine.h"

namespace game {

/// Loads the two asset groups, "menu" and "child". Each drops the other's big atlas, and since the
/// three children's atlases use the same picture names, only one of those is ever loaded.
class AssetsOrganizer {
public:
    /// Whose pictures the next stage gets. An id that is none of the three changes nothing.
    static void setCharacter(std::string_view id);
    /// Calls `onComplete` when the group is there: at once, if it already was.
    static void load(std::string_view group, Object& owner, std::function<void()> onComplete);
};

}  // namespace game
