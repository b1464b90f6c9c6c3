#pragma once

#include "engine/effects/Emitter.h"
#include "game/core/Engine.h"

namespace game {

/// The stages' three shared emitters. Each is built at its first request and then moves to the
/// front of whichever container asked last; it ends with that container.
class Particles {
public:
    /// The sparkles of the doctor's bag.
    static Emitter& createTableParticle(Node& parent);
    /// The stars over a healed child.
    static Emitter& createFinishParticle(Node& parent);
    /// The mist of the nasal spray.
    static Emitter& createSeawaterParticle(Node& parent);

    /// How mist joins the picture behind it.
    static constexpr platform::Blend kMistBlend{platform::BlendFactor::One,
                                                platform::BlendFactor::DestinationAlpha};
};

}  // namespace game
