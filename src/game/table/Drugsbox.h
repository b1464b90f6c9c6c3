#pragma once

#include "engine/display/Clip.h"
#include "game/core/Engine.h"

namespace game {

/// The doctor's bag. It slides in and waits for a tap; then it opens with a burst of stars, in
/// which the stage puts its next tool on the table, and slides out again.
class Drugsbox : public Node {
public:
    Drugsbox();

    void slideIn();

    /// With the stars: the tool may come out.
    Signal<> onComplete;

private:
    struct Shape;

    void openBox();
    void openBoxAni();
    void showStars();
    void takeShape(const Shape& shape);

    Image& back_;
    Clip& star_;
    Image& front_;
    Image& handle_;
};

}  // namespace game
