#pragma once

#include "game/table/SprayBottle.h"

namespace game {

/// The throat spray, which bursts the germs in the open mouth.
class Spray2Drag : public SprayBottle {
public:
    static constexpr std::string_view kType = ItemsType::SPRAY2;

    Spray2Drag();

    void stopDrag() override;
};

}  // namespace game
