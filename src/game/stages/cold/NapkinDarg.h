#pragma once

#include "game/table/DragItem.h"

namespace game {

/// A tissue. It waits unseen over its box, shows when it is pulled out, and ends in the bin of its
/// table whether it has been used or not.
class NapkinDarg : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::NAPKIN;

    NapkinDarg();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;

    /// The child blows its nose: the tissue shakes, counts as used, and the bin opens for it.
    void pusti();

private:
    Vec2 touchPoint_;
    Timeline shake_{*this};
};

}  // namespace game
