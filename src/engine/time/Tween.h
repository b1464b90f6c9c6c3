#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Pose.h"
#include "engine/time/Ease.h"

namespace engine {

class Node;

/// Moves properties of one object to their goals over a time, easing out quadratically unless told
/// otherwise. It reads its start values when it starts (at the next frame, or after its delay) and
/// then takes those properties away from any other tween. Describe it where you make it and do not
/// keep the reference:
///
///     tween(lid, 0.3).alpha(0).ease(Ease::Linear).then([this] { vanish(); });
class Tween {
public:
    using Callback = std::function<void()>;

    Tween(Object& owner, Object& target, double seconds);

    // For a target that is a `Node`.
    Tween& to(const Pose& pose);
    Tween& x(double goal) { return to({.x = goal}); }
    Tween& y(double goal) { return to({.y = goal}); }
    Tween& position(Vec2 goal) { return to({.x = goal.x, .y = goal.y}); }
    Tween& rotation(double goal) { return to({.rotation = goal}); }
    Tween& scale(double goal) { return to({.scale = goal}); }
    Tween& alpha(double goal) { return to({.alpha = goal}); }
    Tween& width(double goal);
    Tween& height(double goal);
    /// Moves along a smooth curve through the points, ending at the last.
    Tween& through(const std::vector<Vec2>& points);

    /// For a target that is a `Clip`: runs through whole frames.
    Tween& frame(int goal);

    /// Any number that lives as long as the target.
    Tween& value(double& field, double goal);

    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    Tween& onUpdate(Callback callback);
    /// Called at the end, but not for a tween that was stopped or lost all its properties.
    Tween& then(Callback callback);

private:
    friend class Timeline;
    friend class Tweener;

    struct Track {
        const void* key;  ///< equal for tracks that would fight over one property
        std::function<double()> get;
        std::function<void(double)> set;
        std::vector<double> points;  ///< the start value, once read, and then the goals
    };

    Tween& track(const void* key, std::function<double()> get, std::function<void(double)> set,
                 std::vector<double> goals);
    Node& node() const;

    bool live() const { return !over_ && owner_ && target_; }
    /// Returns what is left of `seconds` if the tween came to its end, else less than zero.
    double advance(double seconds);
    void begin();
    void yieldTo(const Tween& winner);
    void stop();

    Ref<Object> owner_;
    Ref<Object> target_;
    Object* subject_;  ///< the target even when disposed, so that a late tween can be described
    double seconds_;
    double delay_ = 0;
    double elapsed_ = 0;
    Ease ease_ = Ease::QuadOut;
    std::vector<Track> tracks_;
    Callback onUpdate_;
    Callback then_;
    bool begun_ = false;
    bool over_ = false;
    bool inTimeline_ = false;
};

}  // namespace engine
