#pragma once

#include "game/table/ToolsBehavior.h"

/// What the dental tools do in the open mouth. The teeth themselves know what is left to do.
namespace game::DentistRules {

void enter(ToolsBehavior& behavior);

}  // namespace game::DentistRules
