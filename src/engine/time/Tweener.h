#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/time/Tween.h"

namespace engine {

/// The clock of tweens and timelines. It goes on while the engine is stopped.
class Tweener {
public:
    Tween& start(Object& owner, Object& target, double seconds);
    void stopAllOf(const Object& target);
    void advance(double seconds);

    /// Tweens and timelines under way.
    std::size_t count();

private:
    friend class Timeline;
    friend class Tween;

    void takeOver(const Tween& winner);
    void prune();

    std::vector<std::shared_ptr<Tween>> tweens_;
    Signal<double> timelines_;
};

}  // namespace engine
