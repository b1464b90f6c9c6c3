#include "game/stages/xray/BrokenBone.h"

#include "game/core/util/Layout.h"
#include "game/core/util/TouchUtil.h"

namespace game {

namespace {
constexpr Vec2 kPadMargin{15, 10};
constexpr double kSnapReach = 40;
}  // namespace

BrokenBone::BrokenBone(std::string_view texture, const std::optional<Pose>& startPos,
                       const Pose& endPos)
    : startPos(startPos.value_or(endPos)),
      endPos(endPos),
      picture_(addImage(texture, {.anchor = kCenter})) {
    const Vec2 reach = picture_.size() / 2 + kPadMargin;
    stretchOver(addTouchPad(*this, {}), {-reach.x, -reach.y, 2 * reach.x, 2 * reach.y});
    set(this->startPos);
    touchable = startPos.has_value();
}

bool BrokenBone::isNearItsPlace() const {
    return distance(position(), {*endPos.x, *endPos.y}) < kSnapReach;
}

Vec2 BrokenBone::keptWithin(const Rect& view, Vec2 wanted) const {
    if (!picture_.texture()) return wanted;
    // What is painted of the picture, for its canvas reaches well beyond the bone.
    const Vec2 across = Vec2::polar(scaleX, *endPos.rotation);
    const Vec2 down = Vec2::polar(scaleY, *endPos.rotation);
    const Matrix held{across.x, across.y, -down.y, down.x};
    const Rect drawn = (held * picture_.transform()).apply(picture_.texture()->painted);
    return keptInSight(wanted, view, {{drawn}});
}

Tween& BrokenBone::straighten() {
    return tween(*this, 0.2).rotation(*endPos.rotation);
}

void BrokenBone::slideBack() {
    tween(*this, 0.3).to(startPos);
}

void BrokenBone::place() {
    touchable = false;
    tween(*this, 0.3).to(endPos);
}

}  // namespace game
