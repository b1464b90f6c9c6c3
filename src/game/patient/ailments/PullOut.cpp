/*
 * Turns touches on the inner piece into a damped pull that becomes a free drag once the piece has
 * gone far enough. A release before that springs it back and leaves it ready for another try; a
 * release after it ends the touches.
 */
#include "game/patient/ailments/PullOut.h"

#include <algorithm>

namespace game {

PullOut::PullOut(Resistance resistance) : inner(add()), resistance_(resistance) {}

void PullOut::allowPull() {
    touches_ = inner->onTouch(*this, [this](const Touch& touch) { follow(touch); });
}

void PullOut::onGrab() {
    tween(*inner, 0.3).scale(1.2);
}

void PullOut::springBack() {
    tween(*inner, 0.2).position({}).scale(1);
}

void PullOut::turnToward(const Touch& touch) {
    rotation = (touch.in(*parent()) - position()).angle();
}

void PullOut::follow(const Touch& touch) {
    if (touch.phase == Phase::Began) {
        inner->stopTweens();  // it may still be springing back
        grabPoint_ = touch.in(*inner);
        onGrab();
        return onFinger(touch);
    }
    // Moves and releases count only after a landing has set the grab point.
    if (!grabPoint_) return;

    if (touch.phase == Phase::Moved) {
        onFinger(touch);
        return pull(touch.in(*this));
    }
    grabPoint_.reset();
    if (!removed_) return springBack();
    forbidPull();
    onRelease();
}

void PullOut::pull(Vec2 finger) {
    if (removed_) return inner->setPosition(finger - *grabPoint_);

    // With a damping of 0.5, a finger 40 units along moves the piece 20; a finger behind the grab
    // point leaves it at 0.
    inner->x = std::max(0.0, resistance_.damping * (finger.x - grabPoint_->x));
    stretch(inner->x);
    if (inner->x < resistance_.maxPull) return;
    removed_ = true;
    inner->toFront();
    toFront();
    onComeOut();
}

void addWobble(Timeline& timeline, Node& node, std::initializer_list<double> angles) {
    for (const double angle : angles)
        timeline.add(node, 0.1).rotation(angle).ease(Ease::CubicInOut);
}

}  // namespace game
