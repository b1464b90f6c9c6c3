#pragma once

#include "game/table/DragItem.h"

namespace game {

/// The toothbrush, which the two boys get in place of the plaque cleaner.
class CleanerDrag2 : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::CLEANER2;

    CleanerDrag2();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;
};

}  // namespace game
