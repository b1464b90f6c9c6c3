#pragma once

#include "game/core/util/HitArea.h"
#include "game/patient/Body.h"
#include "game/stages/splinters/SprayZone.h"

namespace game {

class HandZoom;

/// The body of the splinters stage: one arm bent and dirty, the other holding its hand up close.
class BodySplinters : public Body {
public:
    BodySplinters();

    void finalbody() override;

    SprayZone& skin() { return skin_; }

    Ref<HandZoom> handZoom;
    HitArea& stomacArea;  ///< the belly, where the spray tickles

private:
    void addPictures();
    void addAilments();

    SprayZone& skin_;
};

}  // namespace game
