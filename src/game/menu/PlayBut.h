#pragma once

#include "game/menu/MainButton.h"

namespace game {

/// The title's play button. The pulse scales the button and a press the picture inside it, so the
/// two never fight.
class PlayBut : public MainButton {
public:
    PlayBut() : MainButton("playbut") {
        pulse_.add(*this, 0.5).scale(1.1).ease(Ease::QuadInOut);
        pulse_.add(*this, 0.5).scale(1).ease(Ease::QuadInOut);
    }

    void startPulse() { pulse_.loop(); }
    void stopPulse() { pulse_.stop(); }
    /// Does nothing if the pulse never started.
    void resumePulse() { pulse_.resume(); }

private:
    Timeline pulse_{*this};
};

}  // namespace game
