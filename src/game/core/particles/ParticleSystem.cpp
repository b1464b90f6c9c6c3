#include "game/core/particles/ParticleSystem.h"

namespace game {

ParticleSystem::ParticleSystem(std::type_index kind, double interval)
    : objectClass_(kind), interval_(interval), timer_(interval) {
    runtime().frameClock.listen(*this, [this](double seconds) { advanceTime(seconds); });
}

void ParticleSystem::sprayAt(Vec2 point) {
    emitter = point;
    start();
    toFront();
}

void ParticleSystem::advanceTime(double seconds) {
    // From the back of the list, since a particle that ends its life leaves it.
    for (std::size_t i = children().size(); i-- > 0;) {
        static_cast<Particle&>(*children()[i]).update(seconds);
    }

    if (!started_) return;
    timer_ -= seconds;
    if (timer_ > kInstant) return;
    timer_ = interval_;
    if (Particle* particle = ObjectPool::instance().getObj(objectClass_, *this))
        particle->renew(emitter);
}

}  // namespace game
