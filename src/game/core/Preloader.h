#pragma once

#include "engine/effects/Armature.h"
#include "game/core/Engine.h"

namespace game {

/// The loading sprite: germs marching on a white sheet that hides the screen while a stage or the
/// menu loads. Its pivot is its centre.
class Preloader : public Node {
public:
    Preloader();

    void start();
    void stop();

private:
    Armature& addGerms();

    Armature& germs_;
};

}  // namespace game
