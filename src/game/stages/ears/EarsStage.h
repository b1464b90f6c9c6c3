#pragma once

#include "game/table/StageKit.h"

namespace game {

/// Unwashed ears: mushrooms to pull out, wax to wipe away, and drops against the redness.
extern const StageKit kEarsStage;

}  // namespace game
