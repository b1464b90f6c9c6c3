#pragma once

#include "game/patient/ailments/LiftOff.h"

namespace game {

/// The plaster over a sick ear. It peels off at a touch and goes into the bin.
class Bandage : public LiftOff {
public:
    Bandage();

    /// It has been touched, and what lies under it is bare.
    Signal<> onRemove;

protected:
    void onLift() override;
    void onRelease() override;

private:
    Ref<Node> inner_;
    Ref<Image> picture_;
};

}  // namespace game
