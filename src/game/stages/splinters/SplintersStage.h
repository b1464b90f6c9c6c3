#pragma once

#include "game/table/StageKit.h"

namespace game {

/// After a tumble into a bush: splinters and leaves to take off, dirt to wash, plasters to stick.
extern const StageKit kSplintersStage;

}  // namespace game
