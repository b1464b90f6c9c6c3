#pragma once

#include "engine/display/Clip.h"
#include "game/core/Engine.h"

namespace game {

/// The pair of brows, which moves into one of fourteen poses.
class EyeBrows : public Node {
public:
    EyeBrows();

    void newEmotion(std::string_view name);
    void takePose(int number);

private:
    Clip& ani_;   ///< the left brow
    Clip& anir_;  ///< the right one
};

}  // namespace game
