#pragma once

#include "game/patient/ailments/PullOut.h"

namespace game {

/// A splinter in the hand. It quivers now and then until it is pulled out and dropped in the bin.
class Splinter : public PullOut {
public:
    Splinter();

protected:
    void stretch(double pull) override;
    void onComeOut() override;
    void springBack() override;
    void onRelease() override;

private:
    Image& wound_;
    Timeline wobble_{*this};
};

}  // namespace game
