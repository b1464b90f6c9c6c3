/*
 * Builds a clown from images and plays him through a strip of poses. The goto methods find a pose
 * by its label, `nextFrame` counts down its frames and moves on, and `strike` gives the face and
 * limbs their pose. `swingArms` and `liftHat` add movement on top, and each new pose sets the arms
 * back to its own.
 */
#include "app/splash/Clown.h"

#include <algorithm>
#include <iterator>

namespace game {

namespace {

struct ClownPose {
    std::string_view label;
    std::string_view face;
    int frames = 1;
    double arms = 0.2;  ///< how far they are raised
    double legs = 0;    ///< how far they are spread
};

// A label opens a part, and the unlabelled poses after it continue it: "eyes" runs for 14 + 14 +
// 10 + 4 frames and then holds the last "ahead".
constexpr ClownPose kPoses[] = {
    {.face = "ahead"},
    {.label = "eyes", .face = "left", .frames = 14},
    {.face = "right", .frames = 14},
    {.face = "ahead", .frames = 10},
    {.face = "blink", .frames = 4},
    {.face = "ahead"},
    {.label = "after", .face = "surprised", .arms = 0.35, .legs = 0.15},
    {.label = "fall", .face = "squeezed", .arms = 0.6, .legs = 1.2},
    {.label = "smile", .face = "surprised", .frames = 8, .arms = -0.3, .legs = 1},
    {.face = "blink", .frames = 4, .arms = 0, .legs = 0.9},
    {.face = "laughing", .arms = 0.3, .legs = 0.9},
};

constexpr double kSides[] = {-1, 1};
constexpr double kHeadY = -188;
constexpr double kHatY = kHeadY - 70;

}  // namespace

Clown::Clown() {
    for (int i = 0; i < 2; ++i) {
        const double side = kSides[i];
        legs_[i] = addImage("splash/leg", {.x = 28 * side, .scaleX = side, .anchor = kCenter});
        arms_[i] =
            addImage("splash/arm", {.x = 50 * side, .y = -88, .scaleX = side, .anchor = kCenter});
    }
    addImage("splash/coat", {.anchor = kCenter});
    addImage("splash/head", {.y = kHeadY, .anchor = kCenter});
    face_ = addImage("splash/face_ahead", {.y = kHeadY, .anchor = kCenter});
    hat_ = addImage("splash/hat", {.x = -10, .y = kHatY, .rotation = -0.14, .anchor = kCenter});
    // Must come after the images are made, since it sets their face and angles. The count stays
    // zero, so he holds this pose until told to move.
    strike(0);
}

void Clown::gotoAndPlay(std::string_view label) {
    gotoAndStop(label);
    framesLeft_ = kPoses[pose_].frames;
}

void Clown::gotoAndStop(std::string_view label) {
    // The label must be in the table: a failed search would give an index one past its end.
    strike(std::ranges::find(kPoses, label, &ClownPose::label) - kPoses);
    framesLeft_ = 0;
}

void Clown::nextFrame() {
    // Zero means that he holds the pose, so it is tested before the count goes down.
    if (framesLeft_ == 0 || --framesLeft_ > 0) return;
    const std::size_t next = pose_ + 1;
    // The next label starts another part, so he stays here with the count at zero.
    if (next == std::size(kPoses) || !kPoses[next].label.empty()) return;
    strike(next);
    framesLeft_ = kPoses[next].frames;
}

void Clown::swingArms(double angle) {
    // The pose's angle is mirrored but the swing is not: with arms at 0.2 and a swing of 0.1, the
    // two get 0.3 and -0.1. The angles are set afresh, so swings do not add up.
    for (int i = 0; i < 2; ++i) arms_[i]->rotation = angle - kSides[i] * kPoses[pose_].arms;
}

void Clown::liftHat(double height) {
    hat_->y = kHatY - height;
}

void Clown::strike(std::size_t pose) {
    // Set before `swingArms` is called, which reads the pose through it.
    pose_ = pose;
    face_->setTexture("splash/face_" + std::string(kPoses[pose].face));
    for (int i = 0; i < 2; ++i) legs_[i]->rotation = -kSides[i] * kPoses[pose].legs;
    swingArms(0);
}

}  // namespace game
