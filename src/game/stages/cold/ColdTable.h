#pragma once

#include "game/table/Table.h"

namespace game {

class ThermometerDrag;
class ToolsBehavior;

/// The script of the cold stage: the thermometer, tea or medicine, three tissues, the nasal spray
/// and the throat spray. After each the thermometer shows a little less fever.
class ColdTable : public Table {
public:
    enum State {
        kMeasuring = -1,
        kMedicine,
        kFirstTissue,
        kSecondTissue,
        kThirdTissue,
        kNasalSpray,
        kThroatSpray,
        kHealed,
    };

    explicit ColdTable(ToolsBehavior& behavior);

    void setupChild(Child& child) override;
    void create() override { setState(kMeasuring); }

    /// Shows the thermometer close up while it rises, and then goes on to the medicine.
    void zoomtermo();

protected:
    void enterState(int id) override;

private:
    /// Shows the next reading, and then brings the bag for the next step.
    void lowerFever(int reading, std::function<void()> bringOut);
    void finish();

    void bringThermometer();
    void chooseMedicine();
    void bringCup();
    void bringSpoon();
    void medicineTaken(DragItem& tool);
    void bringTissueBox();
    void bringTissue();
    void bringSeawater();
    void bringThroatSpray();

    /// Lets something grow into its pose, with a bounce, as it comes out of the bag.
    void popOut(Node& node, double fromScale, const Pose& goal, double seconds = 0.2);

    Ref<ThermometerDrag> thermometer_;
    Ref<Image> box_;
};

}  // namespace game
