/*
 * Shows one of five animated plasters and changes to the next after a released one has faded. A
 * drag plays the clip and its tune, and the rules ask texture() for the still picture to stick on.
 * The count of plasters taken is kept per run and not in this object, so a new box goes on with
 * the sequence.
 */
#include "game/stages/splinters/PlasterDarg.h"

#include "game/core/SoundManager.h"
#include "game/core/util/TouchUtil.h"

namespace game {

struct PlasterDarg::Colour {
    std::string_view tune;
    std::string_view frames;
    double framesPerSecond;
    // Counted from 0, unlike the names of the pictures.
    int restingFrame;
};

namespace {

struct PlastersTaken {
    std::size_t count = 0;
};

}  // namespace

PlasterDarg::PlasterDarg() : DragItem(kType) {
    Image& pad = addTouchPad(*this, {.x = -95});
    pad.setWidth(170);
    pad.setHeight(150);
    nextColour();
}

void PlasterDarg::startDrag(Vec2 touchPoint) {
    stopTweens();  // it may still be rising in the box
    clip_->loop();
    animate(0.2).position(touchPoint + Vec2{0, -100}).scale(1.5).alpha(1);
    // The plaster floats 100 above the finger and its hit point 50 above, where the finger does
    // not cover them.
    hitPoint = touchPoint + Vec2{0, -50};
    touchable = false;
    SoundManager::startLoop(colour_->tune);
}

void PlasterDarg::stopDrag() {
    // Has to come before nextColour(), after which colour_ names another tune.
    SoundManager::stopLoop(colour_->tune);
    animate(0.2).alpha(0).then([this] {
        jumpHome();
        nextColour();
        returned.dispatch();
    });
}

// For the first colour, resting frame 1 gives "plastersbox/geltonas2".
std::string PlasterDarg::texture() const {
    // The resting frame, whose names count from 1.
    return std::string(colour_->frames) + std::to_string(colour_->restingFrame + 1);
}

void PlasterDarg::nextColour() {
    static constexpr Colour kColours[] = {
        {"P_pleistriukas_geltonas", "plastersbox/geltonas", 8, 1},
        {"P_pleistriukas_melynas", "plastersbox/melynas", 9, 2},
        {"P_pleistriukas_purpurinis", "plastersbox/ruzavas", 9, 2},
        {"P_pleistriukas_tamsei_melynas", "plastersbox/violetas", 9, 2},
        {"P_pleistriukas_zalias", "plastersbox/zalias", 2, 1},
    };
    // The sixth plaster finds a count of 5, and 5 % 5 brings back the first colour.
    colour_ = &kColours[perRun<PlastersTaken>().count++ % std::size(kColours)];

    if (clip_) clip_->dispose();
    clip_ = dragSprite.add<Clip>(colour_->frames, colour_->framesPerSecond);
    clip_->setFrame(colour_->restingFrame);
    dragSprite.set({.anchor = kCenter});
}

}  // namespace game
