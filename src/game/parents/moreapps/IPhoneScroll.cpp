/*
 * Moves an element by the finger while it is held, and by its remaining speed once it is let go.
 * Touches go through follow to drag, which sets the position and gathers speed; step runs every
 * frame to wear the speed down and pull the element back inside its edges. Both work out the lower
 * limit afresh from the element's height, so the content may grow while it is in use.
 */
#include "game/parents/moreapps/IPhoneScroll.h"

#include <utility>

namespace game {

namespace {

constexpr double DECAY = 0.93;
constexpr double MOUSE_DOWN_DECAY = 0.5;
constexpr double SPEED_SPRINGNESS = 0.4;
constexpr double BOUNCING_SPRINGESS = 0.2;
constexpr double kEdgeDamping = 0.9;
constexpr double kDragResistance = 0.3;
constexpr double kTapCancelDistance = 10;  ///< in pixels of a screen with 300 to the inch

double toPixel(double y) {
    return std::floor(y + 0.5);
}

}  // namespace

IPhoneScroll::IPhoneScroll(Node& element) : canvasHeight(element.height()), element_(element) {
    touches_ = element.onTouch(*this, [this](const Touch& touch) { follow(touch); });
    runtime().displayFrame.listen(*this, [this] { step(); });
}

void IPhoneScroll::stop() {
    started_ = false;
    velocity_ = 0;
}

void IPhoneScroll::release() {
    // The touch handler uses the element without a check, so it must not outlive the reference.
    touches_.cancel();
    element_ = nullptr;
}

void IPhoneScroll::step() {
    if (!started_ || !element_) return;
    // Speed fades much faster under the finger, so a drag that pauses before lifting hardly
    // glides.
    velocity_ *= pressed_ ? MOUSE_DOWN_DECAY : DECAY;
    if (pressed_) return;

    const double y = element_->y;
    // A view of 600 over an element of 1000 gives -400, the position at which the bottom edges
    // meet.
    const double lowest = canvasHeight - element_->height();
    double pull = 0;
    // An element no taller than its view counts as past the top, so it settles at 0.
    if (const bool top = y > 0 || lowest >= 0; top || y < lowest) {
        // At 50 below the top the pull is -10 in this frame.
        pull = ((top ? 0 : lowest) - y) * BOUNCING_SPRINGESS;
        velocity_ *= kEdgeDamping;
    }
    element_->y = toPixel(y + velocity_ + pull);
}

void IPhoneScroll::follow(const Touch& touch) {
    if (touch.phase == Phase::Began) {
        pressY_ = lastY_ = touch.position.y;
        elementYAtPress_ = element_->y;
        pressed_ = true;
    } else if (touch.phase == Phase::Moved) {
        drag(touch.position.y);
    } else {
        enableEvents.dispatch();
        pressed_ = false;
    }
}

void IPhoneScroll::drag(double fingerY) {
    const double lowest = canvasHeight - element_->height();
    // Measured from the press and not from the last move, so rounding does not add up.
    double y = elementYAtPress_ + fingerY - pressY_;
    if (y > 0) {
        y *= kDragResistance;
    } else if (y < lowest) {
        // With a limit of -400, a drag to -500 shows as -430.
        y = lowest - (lowest - y) * kDragResistance;
    }
    element_->y = toPixel(y);
    velocity_ += (fingerY - std::exchange(lastY_, fingerY)) * SPEED_SPRINGNESS;
    const double dpiDiv = runtime().shell().screen().dpi / 300.0;
    // The distance grows with the density: 5 pixels at 150 dpi, 20 at 600.
    if (std::abs(fingerY - pressY_) > kTapCancelDistance * dpiDiv) killEvents.dispatch();
}

}  // namespace game
