/*
 * Moves numbers of a target along tracks, each with a getter, a setter and a list of points. The
 * building methods only record goals. The first `advance` past the delay calls `begin`, which puts
 * the current value in front of the goals and takes the same keys from other running tweens. From
 * then on `advance` sets the values, calls `onUpdate_`, and at the end marks the tween as over
 * before it calls `then_`.
 */
#include "engine/time/Tween.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/display/Clip.h"

namespace engine {

namespace {

/// A line for two points, a Catmull-Rom curve for more.
double along(const std::vector<double>& points, double progress) {
    if (progress == 1) return points.back();
    const int last = static_cast<int>(points.size()) - 1;
    if (last == 1) return std::lerp(points[0], points[1], progress);

    // With four points `last` is 3, so a progress of 0.5 gives 1.5: leg 1, with `t` at 0.5. The
    // clamp keeps progress outside 0 to 1 on the first or last leg.
    const int leg = std::clamp(static_cast<int>(progress * last), 0, last - 1);
    const double t = progress * last - leg;
    const double from = points[leg];
    const double to = points[leg + 1];
    // Two legs that meet use the same slope at their common point, half the distance between its
    // neighbours, so the speed does not jump there. The outermost points have one neighbour and
    // take the slope of their own leg.
    const double slopeIn = leg == 0 ? to - from : (to - points[leg - 1]) / 2;
    const double slopeOut = leg + 1 == last ? to - from : (points[leg + 2] - from) / 2;
    return from + (to - from) * t * t * (3 - 2 * t) + slopeIn * t * (1 - t) * (1 - t) -
           slopeOut * t * t * (1 - t);
}

}  // namespace

Tween::Tween(Object& owner, Object& target, double seconds)
    : owner_(owner), target_(target), subject_(&target), seconds_(seconds) {}

Tween& Tween::to(const Pose& pose) {
    node().forEachNumber(pose, [this](double& field, double goal) { value(field, goal); });
    return *this;
}

Tween& Tween::width(double goal) {
    Node& sized = node();
    return track(
        &sized.scaleX, [&sized] { return sized.width(); },
        [&sized](double width) { sized.setWidth(width); }, {goal});
}

Tween& Tween::height(double goal) {
    Node& sized = node();
    return track(
        &sized.scaleY, [&sized] { return sized.height(); },
        [&sized](double height) { sized.setHeight(height); }, {goal});
}

Tween& Tween::through(const std::vector<Vec2>& points) {
    for (const auto& [field, axis] : {std::pair{&node().x, &Vec2::x}, {&node().y, &Vec2::y}}) {
        // `value` adds the track with a placeholder goal, which is cleared to make room for the
        // coordinates. The new track is the one at the back.
        value(*field, 0);
        tracks_.back().points.clear();
        for (const Vec2& point : points) tracks_.back().points.push_back(point.*axis);
    }
    return *this;
}

Tween& Tween::frame(int goal) {
    auto& clip = dynamic_cast<Clip&>(*subject_);
    return track(
        &clip, [&clip] { return clip.frame(); },
        [&clip](double frame) { clip.setFrame(static_cast<int>(std::lround(frame))); },
        {static_cast<double>(goal)});
}

Tween& Tween::value(double& field, double goal) {
    return track(
        &field, [&field] { return field; }, [&field](double value) { field = value; }, {goal});
}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(double seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::onUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::then(Callback callback) {
    then_ = std::move(callback);
    return *this;
}

Tween& Tween::track(const void* key, std::function<double()> get, std::function<void(double)> set,
                    std::vector<double> goals) {
    // A later goal for the same key replaces the earlier one: `value` on one field with 10 and
    // then 20 leaves a single track to 20.
    std::erase_if(tracks_, [key](const Track& other) { return other.key == key; });
    tracks_.push_back({key, std::move(get), std::move(set), std::move(goals)});
    return *this;
}

Node& Tween::node() const {
    // A target that is not a `Node` makes this throw `std::bad_cast`.
    return dynamic_cast<Node&>(*subject_);
}

double Tween::advance(double seconds) {
    elapsed_ += seconds;
    const double time = elapsed_ - delay_;
    if (time < -kInstant) return -1;
    if (!begun_) begin();

    // A tween of zero length is done at its first turn, so the division below is never by zero.
    const bool done = time >= seconds_ - kInstant;
    const double progress = done ? 1 : eased(ease_, time / seconds_);
    for (const Track& moving : tracks_) moving.set(along(moving.points, progress));
    if (onUpdate_) onUpdate_();
    // `onUpdate_` may have stopped the tween or disposed its target, in which case `then_` must
    // not run.
    if (!done || !live()) return -1;

    over_ = true;
    if (then_) then_();
    // With a delay of 0.5 and a length of 1, an elapsed time of 1.7 leaves 0.2 for the next step
    // of a timeline.
    return std::max(0.0, time - seconds_);
}

void Tween::begin() {
    for (Track& moving : tracks_) moving.points.insert(moving.points.begin(), moving.get());
    // `begun_` is still false here, so `takeOver` passes over this tween. Were it set first, the
    // tween would lose its tracks to itself.
    runtime().tweener().takeOver(*this);
    begun_ = true;
}

void Tween::yieldTo(const Tween& winner) {
    const auto lost = std::erase_if(tracks_, [&winner](const Track& mine) {
        return std::ranges::find(winner.tracks_, mine.key, &Track::key) != winner.tracks_.end();
    });
    // A tween that had no tracks to begin with, such as a wait, loses nothing and runs on.
    if (lost > 0 && tracks_.empty()) stop();
}

void Tween::stop() {
    // A timeline's step moves nothing any more, but it keeps the time for the steps after it.
    tracks_.clear();
    if (!inTimeline_) over_ = true;
}

}  // namespace engine
