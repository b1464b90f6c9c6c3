#pragma once

#include "game/table/DragItem.h"

namespace game {

/// What the two kinds of ear swab share. Each waits unseen in front of the cotton cup and swings
/// into view when it is taken, and every finger may hold one of its own.
class CottonStick : public DragItem {
public:
    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;

protected:
    /// `pad` is the area in which the unseen swab can be taken.
    CottonStick(std::string_view type, const Pose& pad);

    Image& touchPad;
};

}  // namespace game
