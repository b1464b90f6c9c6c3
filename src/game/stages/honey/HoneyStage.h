#pragma once

#include "game/table/StageKit.h"

namespace game {

/// After a raid on the honey pot: stingers to pull, stings to cream, wasps to shoo. The shipped
/// stage list does not name it, and since nothing wipes the moustache, only leaving ends it.
extern const StageKit kHoneyStage;

}  // namespace game
