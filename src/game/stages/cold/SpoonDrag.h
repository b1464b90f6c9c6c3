#pragma once

#include "game/stages/cold/Sipping.h"
#include "game/table/DragItem.h"

namespace game {

/// The spoonful of medicine, which is empty after a second and a half at the mouth.
class SpoonDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::SPOON;

    SpoonDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;

    void emptySpoon();
    /// What is left of the medicine stays in the spoon.
    void stop();

    bool full() const { return static_cast<bool>(liq_); }

private:
    Ref<Image> liq_;
    Sipping sipping_;
};

}  // namespace game
