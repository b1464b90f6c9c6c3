#pragma once

#include "game/core/particles/ObjectPool.h"

namespace game {

/// Emits pooled particles of one class at a fixed interval, at most one a frame, on the engine's
/// frame clock. Its children are its particles.
class ParticleSystem : public Node {
public:
    template <std::derived_from<Particle> Kind>
    static ParticleSystem& addTo(Node& parent, double interval) {
        ObjectPool::instance().registerPool<Kind>(kPoolSize);
        return parent.add<ParticleSystem>(typeid(Kind), interval);
    }

    ParticleSystem(std::type_index kind, double interval);

    /// Where new particles appear.
    Vec2 emitter;

    void start() { started_ = true; }
    /// Particles that are out play to their end.
    void stop() { started_ = false; }
    bool started() const { return started_; }
    /// Starts emitting at `point`, in front of its siblings.
    void sprayAt(Vec2 point);

private:
    static constexpr int kPoolSize = 100;

    void advanceTime(double seconds);

    std::type_index objectClass_;
    double interval_;
    double timer_;
    bool started_ = false;
};

}  // namespace game
