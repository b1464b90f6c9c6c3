#pragma once

#include "game/table/StageKit.h"

namespace game {

/// A cold: a fever to measure, medicine to drink, a nose to wipe and spray, germs in the throat.
extern const StageKit kColdStage;

}  // namespace game
