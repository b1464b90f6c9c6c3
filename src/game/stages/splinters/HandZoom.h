#pragma once

#include "game/stages/splinters/SprayZone.h"

namespace game {

/// The hand that the child holds up close, with most of the stage's splinters, leaves and dirt. It
/// bobs now and then, and sways against the gaze.
class HandZoom : public Node {
public:
    HandZoom();

    void update(Vec2 point);

    SprayZone& skin() { return skin_; }

private:
    void addAilments();
    void bob();

    SprayZone& skin_;
    double addY_ = 0;
    Timeline bob_{*this};
};

}  // namespace game
