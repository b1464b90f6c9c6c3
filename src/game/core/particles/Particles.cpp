/*
 * Hands out three emitters that are shared by all who ask for them. Each has a slot that lasts for
 * the run, through which shared() builds the emitter or moves the existing one. The create methods
 * then write their settings over it, for a new and a reused emitter alike.
 */
#include "game/core/particles/Particles.h"

namespace game {

namespace {

struct Slots {
    Ref<Emitter> table;
    Ref<Emitter> finish;
    Ref<Emitter> seawater;
};

Emitter& shared(Ref<Emitter>& slot, Node& parent, std::string_view configuration,
                std::string_view texture) {
    // The slot is filled in the same step, so the next request finds this emitter and moves it
    // instead of building a second.
    if (!slot) return *(slot = parent.add<Emitter>(configuration, texture));
    slot->moveTo(parent);
    return *slot;
}

}  // namespace

Emitter& Particles::createTableParticle(Node& parent) {
    Emitter& sparkles =
        shared(perRun<Slots>().table, parent, "eatingParticle", "tableparticleTexture");
    sparkles.settings.positionVariance = {};
    sparkles.settings.speed = 120;
    sparkles.settings.maxParticles = 50;
    sparkles.settings.gravity = {};
    sparkles.settings.lifespanVariance = 0.7;
    return sparkles;
}

Emitter& Particles::createFinishParticle(Node& parent) {
    Emitter& stars =
        shared(perRun<Slots>().finish, parent, "finishParticle", "finishParticleTexture");
    // Reuse keeps the settings as the last user left them, so a changed start alpha has to be put
    // back to 1.
    stars.settings.startColor.alpha = 1;
    return stars;
}

Emitter& Particles::createSeawaterParticle(Node& parent) {
    Emitter& mist = shared(perRun<Slots>().seawater, parent, "seawaterParticle", "creamTexture");
    mist.settings.speed = 250;
    mist.settings.lifespan = 0.15;
    mist.settings.lifespanVariance = 0.1;
    mist.settings.angleVariance = 0.25;
    mist.settings.maxParticles = 30;
    mist.settings.startSize = 7;
    mist.settings.blend = kMistBlend;
    return mist;
}

}  // namespace game
