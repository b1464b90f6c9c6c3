#pragma once

#include "game/table/StageKit.h"
#include "game/table/ToolsBehavior.h"

namespace game {

/// One treatment stage: the patient, the table and the exit button. It passes the tool in hand on
/// to the rules and the finger on to the gaze, and ends the stage with applause when it is healed.
class ChildScene : public Node {
public:
    explicit ChildScene(const StageKit& kit);

    /// The child is well: applause, a smile, stars, and six seconds later the stage folder.
    void showFinal();

    std::string_view stageId() const { return kit_.id; }

protected:
    void onDispose() override;

private:
    Table& addStageTable();
    void connectTable();
    void addExit();
    void celebrate();
    void exit();

    const StageKit& kit_;
    ToolsBehavior toolsBehavior_;
    Table& tablo_;
    Child& child_;
    Handle backKey_;
    bool leaving_ = false;
};

}  // namespace game
