#pragma once

#include "game/table/StageKit.h"

namespace game {

/// The treatment that the stage list calls `id`, or null if there is none.
const StageKit* findStage(std::string_view id);

}  // namespace game
