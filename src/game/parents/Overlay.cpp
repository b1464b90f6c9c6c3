/*
 * Sizes and places the overlays for the current screen, together with the veil behind them. Call
 * show before center.
 */
#include "game/parents/Overlay.h"

#include <algorithm>

#include "engine/display/Quad.h"

namespace game {

double baseOverlayScale(const platform::Screen& screen) {
    return std::max(screen.width, screen.height) / 960.0;
}

double smallScreenFactor(const platform::Screen& screen) {
    // A screen of 1920 by 1080 at 400 dpi measures about 5.5 inches, which gives 1.3.
    const double inches = std::hypot(screen.width, screen.height) / screen.dpi;
    return inches < 5 ? 1.5 : inches < 9 ? 1.3 : 1;
}

Overlay::Overlay() : bad_(add<Quad>(Rect{-0.5, -0.5, 1, 1}, 0x2B2A55)) {
    bad_.alpha = 0.7;
    hide();
}

void Overlay::show() {
    visible = true;
    toFront();
}

void Overlay::center() {
    if (!visible) return;
    const platform::Screen screen = runtime().shell().screen();
    const double scale = baseOverlayScale(screen) * smallScreenFactor(screen);
    setPosition(runtime().screenSize() / 2);
    setScale(scale);
    // The veil is scaled along with its parent, so the scale is divided out again: 1920 pixels at
    // 2.6 need about 738 units.
    bad_.setWidth(screen.width / scale);
    bad_.setHeight(screen.height / scale);
}

}  // namespace game
