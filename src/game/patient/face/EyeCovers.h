#pragma once

#include "engine/display/Clip.h"
#include "game/core/Engine.h"

namespace game {

/// The lids of one eye: a clip that runs to the frame of each expression, and blinks.
class EyeCovers : public Node {
public:
    /// As the player sees it.
    enum class Side { Left, Right };

    explicit EyeCovers(Side side);

    void newEmotion(std::string_view name);
    /// Only lids that are at rest blink.
    void blink();

    int frame() const { return blinkMc_.frame(); }

private:
    Side side_;
    Clip& blinkMc_;
    double frame_ =
        0;  ///< where the last expression left the lids, whatever a blink has done since
    Timeline blinkLine_{*this};
};

}  // namespace game
