#pragma once

#include "game/table/ToolsBehavior.h"

namespace game {

/// Enters what the six tools of the cold stage do to the patient, in the hand and when let go.
void enterColdRules(ToolsBehavior& behavior);

}  // namespace game
