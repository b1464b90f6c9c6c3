/*
 * Draws a bar in its own units, leaving its owner to scale it, and calls that owner back a short
 * delay after the tap that closes.
 */
#include "game/parents/page/Header.h"

#include <utility>

#include "engine/display/Quad.h"
#include "engine/input/Pointer.h"
#include "game/parents/Lettering.h"

namespace game {

namespace {

constexpr double kHeight = 60;
constexpr double kEdge = 4;
constexpr double kCloseDelay = 0.1;

}  // namespace

Header::Header() : back_(add()), closeBut_(addImage("gate/close", {.anchor = kCenter})) {
    // Both strips are one unit wide, so that setup can stretch them to the bar's width.
    back_.add<Quad>(Rect{0, 0, 1, kHeight}, 0x876BDB);
    back_.add<Quad>(Rect{0, kHeight - kEdge, 1, kEdge}, 0x5841A3);
    onPointer(closeBut_, *this,
              {.press = [this] { closeBut_.setScale(0.8); },
               .release = [this] { closeBut_.setScale(0.9); },
               .tap = [this] { close(); },
               .stopsTap = true});
}

void Header::setup(double width, const std::string& title) {
    back_.setWidth(width);
    closeBut_.setPosition({width - kHeight / 2, kHeight / 2});
    if (titleText_) titleText_->dispose();
    titleText_ = addLabel(*this, title, {kHeight, 8, width - 2 * kHeight, 38}, 36, kWhite);
}

void Header::close() {
    // The flag is set even when onClose is absent. Later taps stop here, so one closing never
    // starts two timers.
    if (std::exchange(closed, true) || !onClose) return;
    runtime().timers().after(*this, kCloseDelay, onClose);
}

}  // namespace game
