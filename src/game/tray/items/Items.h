#pragma once

#include "game/tray/TableItem.h"

namespace game {

/// Adds the item that a tool name stands for. Nothing, for a name that no item answers to.
TableItem* addItem(Node& tray, std::string_view name);

}  // namespace game
