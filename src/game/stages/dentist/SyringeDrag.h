#pragma once

#include "game/table/DragItem.h"

namespace game {

/// The syringe that numbs the bad tooth. The mouth takes it out of the player's hand; then a finger
/// pushes the plunger in, and the empty syringe fades away.
class SyringeDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::SYRINGE;

    SyringeDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;

    /// Brings the nozzle to the syringe's own origin, by which the mouth places it.
    void gotoZero();
    /// The nozzle has met the gum: it leaves a dimple, and the plunger can be pushed.
    void moveDent();

    /// The plunger is all the way in.
    Signal<> onEmpty;

private:
    void addLiquid();
    void initSecontAction();
    void followPlunger(const Touch& touch);
    void pushTo(double plungerX);
    void runEmpty();

    Ref<Image> moske_;  ///< the mask of the liquid
    Ref<Image> dent_;
    Ref<Image> plunger_;
    Handle plungerTouches_;
    std::optional<double> grabX_;  ///< in the plunger's own space
};

}  // namespace game
