#pragma once

#include "game/patient/Body.h"

namespace game {

class HandHoney;

/// The body of the honey stage, in vest and shorts, holding out a stung arm. It does not sway.
class BodyHoney : public Body {
public:
    BodyHoney();

    /// The child is back in its own clothes.
    void finalbody() override;

    Ref<HandHoney> handZoom;
};

}  // namespace game
