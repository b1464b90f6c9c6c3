/*
 * Looks up the rule for a tool's type and runs it, on each move and on release.
 */
#include "game/table/ToolsBehavior.h"

#include "game/core/Scene.h"
#include "game/patient/Child.h"

namespace game {

void ToolsBehavior::itemMove(DragItem& tool) {
    if (const auto rule = moveRules_.find(tool.type); rule != moveRules_.end()) rule->second(tool);
}

void ToolsBehavior::itemDrop(DragItem& tool) {
    bodySound.stopSound(BodySounds::kSeawater);
    // Comes before the rule, which thus finds the tool no longer acting.
    tool.stopUsig();
    const auto rule = dropRules_.find(tool.type);
    if (rule == dropRules_.end()) return Scene::child->face().returnToNeutral();
    rule->second(tool);
}

}  // namespace game
