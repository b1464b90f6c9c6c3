#include "engine/display/Button.h"

namespace engine {

namespace {
constexpr double kDownScale = 0.9;
/// How far, in stage units, a finger may slip off the button before it lets go.
constexpr double kSlack = 50;
}  // namespace

Button::Button(std::string_view texture) : face_(addImage(texture, {.anchor = kCenter})) {
    face_.setPosition(face_.size() / 2);
    onTouch(*this, [this](const Touch& touch) { follow(touch); });
}

void Button::follow(const Touch& touch) {
    if (touch.phase == Phase::Began) return setDown(true);
    if (!down_) return;

    if (touch.phase == Phase::Ended) {
        setDown(false);
        triggered.dispatch();
    } else if (!bounds().grown(kSlack).contains(touch.in(*parent()))) {
        setDown(false);
    }
}

void Button::setDown(bool down) {
    down_ = down;
    face_.setScale(down ? kDownScale : 1);
}

}  // namespace engine
