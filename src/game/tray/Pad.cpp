#include "game/tray/Pad.h"

#include <algorithm>

namespace game {

namespace {
/// The share of its span by which the middle reaches over each cap, so that no seam shows.
constexpr double kOverlap = 0.01;
}  // namespace

Pad::Pad(const std::string& prefix)
    : part1_(addImage(prefix + "1")),
      part2_(addImage(prefix + "2")),
      part3_(addImage(prefix + "3")) {
    touchable = false;
    setWidth(min_size);
}

void Pad::setWidth(double width) {
    const double caps = part1_.width() + part3_.width();
    width_ = std::max({width, min_size, caps});
    const double span = width_ - caps;
    part2_.x = part1_.width() - kOverlap * span;
    part2_.setWidth((1 + 2 * kOverlap) * span);
    part3_.x = width_ - part3_.width();
}

}  // namespace game
