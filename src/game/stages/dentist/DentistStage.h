#pragma once

#include "game/table/StageKit.h"

namespace game {

/// A toothache: microbes to pull, teeth to clean and drill, and a bad tooth to numb and take out.
extern const StageKit kDentistStage;

}  // namespace game
