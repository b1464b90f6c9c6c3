#pragma once

#include "game/table/DragItem.h"

namespace game {

/// The bottle of eye drops. In hand it tips over, and while it is in use it drips.
class EyedropsDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::EYEDROPS;

    EyedropsDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;
    void startUsig() override;
    void stopUsig() override;

    /// Stands the bottle upright again.
    void reset();

private:
    void drip();

    Node& nozzle_;
    Image& drop_;
    bool dripping_ = false;
};

}  // namespace game
