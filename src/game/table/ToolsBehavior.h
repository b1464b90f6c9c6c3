#pragma once

#include <functional>
#include <map>

#include "game/patient/BodySounds.h"
#include "game/table/DragItem.h"

namespace game {

/// The one place where a tool in hand acts on the patient. Each stage enters the rules for its own
/// tools; a tool without rules does nothing while it moves, and on release only lets the face rest.
class ToolsBehavior {
public:
    /// The rule for every move of a `Tool`, a class that names its type in `kType`.
    template <std::derived_from<DragItem> Tool>
    void onMove(std::function<void(Tool&)> rule) {
        moveRules_[Tool::kType] = forAnyTool(std::move(rule));
    }

    /// The rule for its release. It runs before the tool's own `stopDrag`, and may hand the tool
    /// over to the patient with `Table::stopDragItem`.
    template <std::derived_from<DragItem> Tool>
    void onDrop(std::function<void(Tool&)> rule) {
        dropRules_[Tool::kType] = forAnyTool(std::move(rule));
    }

    void itemMove(DragItem& tool);
    void itemDrop(DragItem& tool);

    BodySounds bodySound;

private:
    using Rule = std::function<void(DragItem&)>;

    template <class Tool>
    static Rule forAnyTool(std::function<void(Tool&)> rule) {
        return [rule = std::move(rule)](DragItem& tool) { rule(dynamic_cast<Tool&>(tool)); };
    }

    std::map<std::string_view, Rule> moveRules_;
    std::map<std::string_view, Rule> dropRules_;
};

}  // namespace game
