#pragma once

#include "game/core/Engine.h"

namespace game {

/// The surgery behind the patient. It slides a little as the device is tilted.
class Background : public Node {
public:
    Background();
};

}  // namespace game
