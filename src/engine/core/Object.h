#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

class Tween;

/// Anything that can own a tween, a delay or a listener, and that a `Ref` can point to. Whatever
/// it owns ends when it does.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool disposed() const { return !*alive_; }

    /// Starts a tween of `target` that ends early if either it or this object is disposed.
    Tween& tween(Object& target, double seconds);
    /// Stops every tween of this object where it stands, whoever started it.
    void stopTweens();

    /// How many objects exist, for the tests that watch for leaks.
    static std::size_t count();

protected:
    void markDisposed() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A weak reference: it reads as empty from the moment its object is disposed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object)
        : object_(&object), alive_(static_cast<const Object&>(object).alive_) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool is(const T& object) const { return get() == &object; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(get() && "the object is gone");
        return *object_;
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
