/*
 * Lends out particles by moving them between a pool's shelf and the caller's container, so that
 * the free ones are the shelf's children.
 */
#include "game/core/particles/ObjectPool.h"

#include <stdexcept>

namespace game {

void ObjectPool::registerPool(std::type_index kind, Maker make, int size, bool isDynamic) {
    if (pools_.contains(kind)) return;
    // A map entry stays where it is built, so the shelf remains a valid parent while other pools
    // are added.
    PoolInfo& pool = pools_[kind];
    pool.make = make;
    pool.isDynamic = isDynamic;
    for (int i = 0; i < size; ++i) make(pool.shelf);
}

Particle* ObjectPool::getObj(std::type_index kind, Node& parent) {
    if (!pools_.contains(kind)) {
        throw std::logic_error("Can't get an object from a pool that hasn't been registered!");
    }
    PoolInfo& pool = pools_[kind];
    if (pool.shelf.children().empty()) {
        if (!pool.isDynamic) return nullptr;
        pool.make(pool.shelf);
    }
    auto& particle = static_cast<Particle&>(*pool.shelf.children().front());
    particle.moveTo(parent);
    return &particle;
}

void ObjectPool::returnObj(Particle& particle) {
    if (!pools_.contains(typeid(particle))) {
        throw std::logic_error("Can't return an object from a pool that hasn't been registered!");
    }
    // For a polymorphic reference, typeid gives the run-time class: a FoamParticle passed as a
    // Particle finds the FoamParticle pool.
    Node& shelf = pools_[typeid(particle)].shelf;
    if (particle.parent() != &shelf) particle.moveTo(shelf);
}

}  // namespace game
