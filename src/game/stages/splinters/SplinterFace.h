#pragma once

#include "game/patient/face/Face.h"
#include "game/stages/splinters/SprayZone.h"

namespace game {

/// The head of the splinters stage: a cycle helmet with twigs in it, and a dirty chin.
class SplinterFace : public Face {
public:
    SplinterFace();

    SprayZone& skin() { return skin_; }

private:
    void addHelmet();
    void initGals();

    SprayZone& skin_;
};

}  // namespace game
