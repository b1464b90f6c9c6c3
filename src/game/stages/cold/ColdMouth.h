#pragma once

#include "game/core/particles/ParticleSystem.h"
#include "game/patient/face/OpenMouth.h"
#include "game/stages/cold/Bacila.h"

namespace game {

/// The mouth that opens for the throat spray, with fifteen germs crawling and chattering in it.
class ColdMouth : public OpenMouth {
public:
    ColdMouth();

    void open();
    void close();

    /// Sprays at a point in stage coordinates and returns whether that is in the mouth. If so, it
    /// foams there and every germ under the point takes a hit.
    bool hit(Vec2 point);
    void stop() { foam_.stop(); }

    bool allKilled() const { return alive_ == 0; }

private:
    void addGerm();

    Node& bacilasHolder_;
    ParticleSystem& foam_;
    std::vector<Ref<Bacila>> bacilas_;
    int alive_ = 0;
};

}  // namespace game
