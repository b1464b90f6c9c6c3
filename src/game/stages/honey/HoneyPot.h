#pragma once

#include "game/patient/ailments/LiftOff.h"

namespace game {

/// The pot in the child's hand, with a wasp hiding in it. Let go, it falls and is gone.
class HoneyPot : public LiftOff {
public:
    HoneyPot();

    /// It has been lifted.
    Signal<> onRemove;

protected:
    void onLift() override;
    void onRelease() override;

private:
    Node& inner_;
};

}  // namespace game
