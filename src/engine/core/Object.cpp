/*
 * Counts the living objects across the program and passes tween calls on to the runtime's tweener.
 */
#include "engine/core/Object.h"

#include "engine/Runtime.h"

namespace engine {

namespace {
std::size_t objectCount = 0;
}

Object::Object() {
    ++objectCount;
}

Object::~Object() {
    // Harmless if a derived class has marked the object already.
    markDisposed();
    --objectCount;
}

Tween& Object::tween(Object& target, double seconds) {
    return runtime().tweener().start(*this, target, seconds);
}

void Object::stopTweens() {
    runtime().tweener().stopAllOf(*this);
}

std::size_t Object::count() {
    return objectCount;
}

}  // namespace engine
