#include "game/stages/xray/BrokenBone.h"

#include "game/core/util/Layout.h"
#include "game/core/util/TouchUtil.h"

namespace game {

namespace {
constexpr Vec2 kPadMargin{15, 10};
constexpr double kSnapReach = 40;
/// Across and down, in the order of `heldBack_`.
constexpr double Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};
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
    return picture_.texture() ? keptInSight(wanted, view, {wholly()}) : wanted;
}

InSight BrokenBone::wholly() const {
    // What is painted of the picture, for its canvas reaches well beyond the bone.
    const Vec2 across = Vec2::polar(scaleX, *endPos.rotation);
    const Vec2 down = Vec2::polar(scaleY, *endPos.rotation);
    const Matrix held{across.x, across.y, -down.y, down.x};
    return {(held * picture_.transform()).apply(picture_.texture()->painted)};
}

void BrokenBone::takeUp(Vec2 hand, Vec2 grip, const Rect& view) {
    grabOffset = grip;
    heldBack_ = {};
    aim_ = hold(hand, view);
    straighten().position(aim_);
}

void BrokenBone::trail(Vec2 hand, double share, const Rect& view) {
    // Held back, it may still be on its way to the edge when the finger turns back. Then it sets
    // out with the finger from where it is, rather than go on the wrong way.
    const Vec2 free = keptWithin(view, hand - *grabOffset);
    for (std::size_t i = 0; i < heldBack_.size(); ++i) {
        double Vec2::*const axis = kAxes[i];
        if (!heldBack_[i] || free.*axis == aim_.*axis) continue;
        (*grabOffset).*axis += aim_.*axis - position().*axis;
        heldBack_[i] = false;
    }
    aim_ = hold(hand, view);
    setPosition(position() + (aim_ - position()) * share);
}

Vec2 BrokenBone::hold(Vec2 hand, const Rect& view) {
    const Vec2 wanted = hand - *grabOffset;
    if (!picture_.texture()) return wanted;
    const InSight whole = wholly();
    const Vec2 kept = holdInSight(wanted, *grabOffset, view, {&whole, 1});
    for (std::size_t i = 0; i < heldBack_.size(); ++i) {
        if (kept.*kAxes[i] != wanted.*kAxes[i]) heldBack_[i] = true;
    }
    return kept;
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
