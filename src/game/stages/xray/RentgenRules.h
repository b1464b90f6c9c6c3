#pragma once

#include "game/table/ToolsBehavior.h"

namespace game {

/// Enters what the x-ray screen and the cast do to the patient.
void enterRentgenRules(ToolsBehavior& behavior);

}  // namespace game
