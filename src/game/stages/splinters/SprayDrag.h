#pragma once

#include "game/table/SprayBottle.h"

namespace game {

/// The bottle of soap spray that washes the dirt spots.
class SprayDrag : public SprayBottle {
public:
    static constexpr std::string_view kType = ItemsType::SPRAY;

    SprayDrag();

    void stopDrag() override;
};

}  // namespace game
