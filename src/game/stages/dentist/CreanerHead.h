#pragma once

#include "game/core/Engine.h"

namespace game {

/// The little round brush of the plaque cleaner, which spins while the tool is in hand.
class CreanerHead : public Image {
public:
    CreanerHead() : Image("cleaner/cleaner_head") { pivotX = pivotY = size().x / 2; }

    void spin() {
        stop();
        ticks_ = runtime().frameClock.listen(
            *this, [this](double seconds) { rotation += kRadiansPerSecond * seconds; });
    }
    void stop() { ticks_.cancel(); }

private:
    static constexpr double kRadiansPerSecond = 12;

    Handle ticks_;
};

}  // namespace game
