#pragma once

#include "game/patient/ailments/PullOut.h"

namespace game {

/// A toadstool in an ear. It squeaks in a voice of its own when it is grabbed, leans after the
/// finger, and comes out on a stretching stem.
class Mushroom2 : public PullOut {
public:
    Mushroom2();

    /// Shoots up to that scale, after a moment of its own. One that is out stays as it is.
    void grow(double scale);

protected:
    void onGrab() override;
    void onFinger(const Touch& touch) override;
    void stretch(double pull) override;
    void onComeOut() override;
    void springBack() override;
    void onRelease() override;

private:
    const int id_;
    Ref<Image> stem_;
    double stemHeight_ = 0;  ///< at rest
};

}  // namespace game
