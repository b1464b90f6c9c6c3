#pragma once

#include <string_view>

#include "game/core/Engine.h"

namespace game {

/// The splash's clown doctor, with his hips at the origin. His poses form a strip, parts of which
/// have the labels "eyes", "after", "fall" and "smile".
class Clown : public Node {
public:
    Clown();

    /// Plays on from a label, as far as the next one.
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(std::string_view label);
    void nextFrame();

    /// Turns his arms away from the pose's by that angle, one up and one down.
    void swingArms(double angle);
    void liftHat(double height);

private:
    void strike(std::size_t pose);

    Ref<Node> legs_[2];
    Ref<Node> arms_[2];
    Ref<Image> face_;
    Ref<Node> hat_;
    std::size_t pose_ = 0;
    int framesLeft_ = 0;  ///< until the next pose; none while he holds this one
};

}  // namespace game
