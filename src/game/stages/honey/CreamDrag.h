#pragma once

#include "game/table/DragItem.h"

namespace game {

/// A dab of cream from the tube. Let go, it fades and is back in the tube: hidden, at its home.
class CreamDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::CREAM;

    CreamDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;
};

}  // namespace game
