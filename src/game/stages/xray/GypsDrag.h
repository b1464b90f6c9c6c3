#pragma once

#include "game/table/DragItem.h"

namespace game {

/// The roll of plaster bandage. In the hand it turns into the cast that the patient needs.
class GypsDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::GYPS;

    GypsDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;

    /// Leaves its pose in the hand, to lie on the limb.
    void gotoZero();

private:
    Image& picture_;
};

}  // namespace game
