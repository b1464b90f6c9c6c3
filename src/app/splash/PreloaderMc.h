#pragma once

#include "game/core/Engine.h"

namespace game {

class Clown;

/// The splash, centred on its origin: a clown juggles on a ball, wobbles, lands on it with a bump
/// and laughs. It plays by itself and then holds its last frame.
class PreloaderMc : public Node {
public:
    static constexpr Vec2 kSize{640, 960};
    static constexpr double kFrameRate = 40;
    static constexpr int kLastFrame = 138;

    PreloaderMc();

    /// Counted from 1.
    int currentFrame() const { return frame_; }

private:
    static constexpr int kToys = 3;

    void nextFrame();
    void cueClown();
    void layOut();
    void juggle();

    Ref<Node> ball_;
    Ref<Clown> clown_;
    Ref<Node> toys_[kToys];
    int frame_ = 1;
    Timeline frames_{*this};
};

}  // namespace game
