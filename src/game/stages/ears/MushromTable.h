#pragma once

#include "game/table/Table.h"

namespace game {

class CottonDrag2;
class Mushroom2;
class PipetteDrag;
class ToolsBehavior;

/// The script of the ear stage: first the plasters and mushrooms by hand, then the wax with cotton
/// sticks, then the redness with the pipette.
class MushromTable : public Table {
public:
    enum State { kPicking, kWiping, kDripping };

    explicit MushromTable(ToolsBehavior& behavior);

    void setupChild(Child& child) override;

    /// Enters a mushroom that has to come out, and returns its number, from 1 on.
    int addMushroom(Mushroom2& mushroom);
    /// Moves on if every mushroom is out.
    void chekMushrooms();
    /// Moves on if both ears are through with the treatment at hand.
    void check();

protected:
    void enterState(int id) override;

private:
    void initCotton();
    void createNewStick();
    void removeStic(CottonDrag2& stick);
    void removeCotton();

    void createPippete();
    void renewPipette(PipetteDrag& pipette);

    std::vector<Ref<Mushroom2>> mushrooms_;
    std::vector<Ref<CottonDrag2>> sticks_;  ///< the one in the cup and those in hand
    Ref<Image> cotton_cup_;
    Ref<Image> bottle_fwd_;
};

}  // namespace game
