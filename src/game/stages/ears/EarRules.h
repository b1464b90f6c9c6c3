#pragma once

namespace game {

class ToolsBehavior;

/// Enters what the cotton sticks and the pipette do to the ears.
void addEarRules(ToolsBehavior& behavior);

}  // namespace game
