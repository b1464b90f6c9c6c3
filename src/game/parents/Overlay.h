#pragma once

#include "game/core/Engine.h"

namespace game {

/// Screen pixels to one unit of the overlays, which are drawn for a screen 960 long.
double baseOverlayScale(const platform::Screen& screen);
/// How much larger the gate and the pause overlay are on a screen that is small in the hand.
double smallScreenFactor(const platform::Screen& screen);

/// A drawing centred on its origin, over a veil that dims the game and takes every touch. It
/// belongs on the native display list, where it stays hidden until its owner shows it.
class Overlay : public Node {
public:
    /// Puts it on top of whatever else is there.
    void show();
    void hide() { visible = false; }
    /// Centres and scales it for the screen. Does nothing while it is hidden.
    void center();

protected:
    Overlay();

    Node& bad_;  ///< the veil
};

}  // namespace game
