#pragma once

#include "game/patient/ailments/PullOut.h"

namespace game {

/// A wasp's sting. First the stinger is pulled out of it, then cream makes the swelling go down.
class BiteBump : public PullOut {
public:
    BiteBump();

    /// One stroke of cream, which does nothing while the stinger is in.
    void clear();
    bool cleared() const { return cleared_; }

protected:
    void onComeOut() override;
    void onRelease() override;

private:
    Image& wound_;
    Ref<Image> over_;  ///< the skin over the stinger's root
    bool cleared_ = false;
};

}  // namespace game
