#pragma once

#include "game/patient/face/Face.h"

namespace game {

/// A tear under one eye. The children are brave, so it never shows.
class Tears : public Node {
public:
    Tears() { addImage("tearDrop", {.visible = false}); }
};

/// The head of the x-ray stage.
class RentgenFace : public Face {
public:
    void addTears();
};

}  // namespace game
