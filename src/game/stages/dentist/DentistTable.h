#pragma once

#include "game/table/Table.h"

namespace game {

class BigMouth;
class ToolsBehavior;

/// The script of the dentist stage: a tap on the cheek, the microbes by hand, the plaque cleaner or
/// the toothbrush, the drill, the syringe. The face ends the stage when the bad tooth is out.
class DentistTable : public Table {
public:
    enum State { kAching, kCleaning, kDrilling, kPulling };

    explicit DentistTable(ToolsBehavior& behavior);

    void setupChild(Child& child) override;

protected:
    void enterState(int id) override;

private:
    void openMouth();
    void chekMicrobs();
    void stoptCarCleaning();

    void initCleaner();
    void initCleaner3();
    void initSyringe();
    /// Lets a new tool grow out of the bag's stars.
    void bring(DragItem& tool, Vec2 home, DragItem::Callbacks callbacks = {});
    /// Thanks the doctor, clears the last tool away and sends the bag in with the next.
    void changeTool(std::function<void()> bringNext);
    void retire(DragItem& tool);

    Ref<BigMouth> mouth_;
    Ref<DragItem> tool_;  ///< the one that came last
};

}  // namespace game
