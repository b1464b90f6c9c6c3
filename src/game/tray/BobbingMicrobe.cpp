/*
 * Loops a hop of 5 units up and back in 0.4 seconds, after a random wait that keeps several
 * microbes out of step.
 */
#include "game/tray/BobbingMicrobe.h"

#include "engine/display/Clip.h"
#include "game/core/Time.h"

namespace game {

BobbingMicrobe::BobbingMicrobe() {
    auto& clip = add<Clip>("microbes/mic_red", 12);
    clip.loop();
    bob_.add(clip, 0.2).y(-5).ease(Ease::CubicOut);
    bob_.add(clip, 0.2).y(0).ease(Ease::CubicIn);
    Time::delay(*this, random(0, 3), [this] { bob_.loop(); });
}

}  // namespace game
