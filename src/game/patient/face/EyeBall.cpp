/*
 * Moves the iris towards the gaze point, by an amount that grows with the distance up to a limit.
 */
#include "game/patient/face/EyeBall.h"

#include <algorithm>

namespace game {

namespace {
constexpr double kFarthest = 300;
constexpr double kDistancePerUnit = 25;
constexpr double kHighest = -3;
}  // namespace

EyeBall::EyeBall()
    : white_(addImage("white", {.anchor = kCenter})),
      blue_(addImage("blue", {.anchor = Vec2{0.5, 0.6}})) {}

void EyeBall::update(Vec2 point) {
    const Vec2 seen = fromStage(point);
    // 100 units away shifts the iris by 4; from 300 on it stays at 12.
    const Vec2 iris =
        Vec2::polar(std::min(seen.length(), kFarthest) / kDistancePerUnit, seen.angle());
    blue_.setPosition({iris.x, std::max(iris.y, kHighest)});
}

}  // namespace game
