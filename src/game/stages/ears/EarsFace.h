#pragma once

#include <array>

#include "game/patient/face/Face.h"
#include "game/stages/ears/EarSick.h"

namespace game {

/// The head of the ear stage, with two sick ears in place of its own.
class EarsFace : public Face {
public:
    EarsFace();

    /// The left ear, which is treated first, and the right.
    std::array<EarSick*, 2> sickEars() const { return {&ausis_sick_left, &ausis_sick_right}; }

    /// Shows where the pipette belongs: on the first ear that is still red.
    void showSiluet();
    void hideSiluets();

    EarSick& ausis_sick_left;
    EarSick& ausis_sick_right;
};

}  // namespace game
