#pragma once

#include "game/patient/face/Face.h"
#include "game/stages/honey/Moustache.h"

namespace game {

/// The head of the honey stage: stung on the jaw and the forehead, with honey on the lip.
class HoneyFace : public Face {
public:
    HoneyFace();

    Moustache& moustache;
};

}  // namespace game
