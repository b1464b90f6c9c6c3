#pragma once

#include <map>
#include <typeindex>

#include "game/core/particles/Particle.h"

namespace game {

/// Keeps a stage's particles for reuse, in one pool for each class.
class ObjectPool {
public:
    static ObjectPool& instance() { return perRun<ObjectPool>(); }

    /// Makes the class's pool and its first `size` particles, unless it has a pool.
    template <std::derived_from<Particle> Kind>
    void registerPool(int size = 1, bool isDynamic = true) {
        registerPool(
            typeid(Kind), [](Node& shelf) { shelf.add<Kind>(); }, size, isDynamic);
    }

    /// Moves the particle that has been free the longest into `parent`. If all are out, a growing
    /// pool makes a new one and a fixed pool gives none.
    Particle* getObj(std::type_index kind, Node& parent);
    /// Takes a particle back. One that is not out is ignored.
    void returnObj(Particle& particle);
    /// Drops every pool. Particles that are out go with the tree they are in.
    void purge() { pools_.clear(); }

private:
    using Maker = void (*)(Node& shelf);

    struct PoolInfo {
        Node shelf;  ///< the parent of the free particles
        Maker make;
        bool isDynamic;
    };

    void registerPool(std::type_index kind, Maker make, int size, bool isDynamic);

    std::map<std::type_index, PoolInfo> pools_;
};

}  // namespace game
