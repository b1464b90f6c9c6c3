/*
 * Captures the picture's resting scale, 0.45 for a `scaled` of 0.9, so that each press shrinks
 * from it and returns to it.
 */
#include "game/menu/MainButton.h"

#include "game/menu/MenuLook.h"

namespace game {

MainButton::MainButton(std::string_view picture, double scaled) {
    const double scale = 0.5 * scaled;
    auto& image = addImage(picture, {.scale = scale, .anchor = kCenter});
    image.onTouch(*this, [this, &image, scale](const Touch& touch) {
        answerPress(image, touch, scale);
        if (touch.phase == Phase::Ended) triggered.dispatch();
    });
}

}  // namespace game
