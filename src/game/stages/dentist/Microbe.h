#pragma once

#include "engine/effects/Armature.h"
#include "game/patient/ailments/PullOut.h"

namespace game {

/// A microbe, one of four kinds by chance, that peeks out from behind a tooth. It hangs on by its
/// stretchy tail, and bursts soon after that has let go.
class Microbe : public PullOut {
public:
    /// `id`, from 1 to 5, picks its squeal and its pop. `seat` is how it sits in the mouth.
    Microbe(int id, const Pose& seat);

    /// It has come out.
    Signal<> onRemove;

protected:
    void onGrab() override;
    void onFinger(const Touch& touch) override { turnToward(touch); }
    void stretch(double pull) override;
    void onComeOut() override;
    void springBack() override;
    void onRelease() override { explode(); }

private:
    void explode();

    int id_;
    std::uint32_t burstColor_ = 0;
    Ref<Image> stem_;
    Ref<Armature> armature_;
    double startRotatation_ = 0;
    Timeline peek_{*this};
    Handle fuse_;
};

}  // namespace game
