#pragma once

#include "game/table/Table.h"

namespace game {

class BodyRentgenBlack;
class RentgenDrag;
class ToolsBehavior;

/// The script of the x-ray stage: the screen drops in, a touch on the fracture opens the bone
/// window, and when that has closed the bag brings the cast. The table top shows only for the cast.
class RentgenTable : public Table {
public:
    explicit RentgenTable(ToolsBehavior& behavior);

    void setupChild(Child& child) override;
    void create() override;

    /// Puts the x-ray view's window at the screen's tip, plus `offset` in the view's space; or at
    /// the tip of a screen about to move by `screenToCome` in the table's space.
    void placeWindow(Vec2 offset, Vec2 screenToCome = {});

    Ref<BodyRentgenBlack> body_rentgen;  ///< the x-ray view, until the bone window opens

    // How loud the view's sounds are, by the screen's last move.

    double beepLevel = 0;
    double plauciaiLevel = 0;
    double mouthLevel = 0;
    double legLevel = 0;

private:
    void pickUpScreen();
    void touchScreen(const Touch& touch);
    void openBoneWindow();
    void removeScreen();
    void renturnToScene();
    void createGyps();

    Ref<RentgenDrag> screen_;
};

}  // namespace game
