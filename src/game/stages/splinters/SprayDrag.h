#pragma once

#include "game/table/DragItem.h"

namespace game {

/// The bottle of soap spray that washes the dirt spots.
class SprayDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::SPRAY;

    SprayDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;
    void startUsig() override;
    void stopUsig() override;

private:
    Image& bottle_;
    Image& mist_;
    bool started_ = false;
};

}  // namespace game
