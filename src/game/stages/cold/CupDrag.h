#pragma once

#include "game/stages/cold/Sipping.h"
#include "game/table/DragItem.h"

namespace game {

/// The cup of hot tea. Held to the mouth it tilts and empties, a hundredth with every frame.
class CupDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::CUP;

    CupDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;

    void drink();
    /// The cup keeps its level and its tilt.
    void stopDrink();
    /// Full and upright again.
    void reset();

    int drinkLevel = 100;
    /// With the last drop.
    Signal<> emptied;

private:
    Image& addTea();

    Image& tea_;
    Sipping sipping_;
};

}  // namespace game
