#pragma once

#include <string_view>

#include "game/core/Game.h"

namespace game {

class Child;
class Table;
class ToolsBehavior;

/// All that the stage host needs to know of one treatment.
struct StageKit {
    /// As the stage list names it.
    std::string_view id;
    /// Adds the stage's table, which enters its rules. It comes first: the ailments report to it.
    Table& (*addTable)(Node& host, ToolsBehavior& rules);
    /// Gives the patient its body, its face and its symptoms.
    void (*dress)(Child& child);
    double tableX = Game::center.x + 20;
};

/// The `addTable` of a table that is built from the rules.
template <class StageTable>
Table& addTable(Node& host, ToolsBehavior& rules) {
    return host.add<StageTable>(rules);
}

}  // namespace game
