#pragma once

#include "game/table/StageKit.h"

namespace game {

/// A broken arm or leg: find the fracture with the x-ray screen, set the bones, put on a cast.
extern const StageKit kRentgenStage;

}  // namespace game
