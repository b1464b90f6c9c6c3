/*
 * Moves one piece of bone between its starting pose, the player's finger and its final place.
 * `takeUp` must come before `trail`, since it creates the hold and the grip that `trail` reads;
 * after that the piece either slides back or is placed. Touchability doubles as the record of
 * being in place.
 */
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
    // The pad reaches past the picture on all sides: a picture of 100 by 40 gets a pad of 130 by
    // 60.
    const Vec2 reach = picture_.size() / 2 + kPadMargin;
    stretchOver(addTouchPad(*this, {}), {-reach.x, -reach.y, 2 * reach.x, 2 * reach.y});
    set(this->startPos);
    // This reads the parameter, not the member, which has already fallen back to `endPos`. A piece
    // without a start is thus untouchable and counts as placed.
    touchable = startPos.has_value();
}

bool BrokenBone::isNearItsPlace() const {
    return distance(position(), {*endPos.x, *endPos.y}) < kSnapReach;
}

Vec2 BrokenBone::keptWithin(const Rect& view, Vec2 wanted) const {
    return keptInSight(wanted, view, mustShow());
}

std::vector<InSight> BrokenBone::mustShow() const {
    if (!picture_.texture()) return {};
    // What is painted of the picture, for its canvas reaches well beyond the bone.
    const Vec2 across = Vec2::polar(scaleX, *endPos.rotation);
    // The final angle is used instead of the current one, because the piece may still be turning
    // towards it. Position is left out of the matrix, so the outline is relative to the piece's
    // own point.
    const Vec2 down = Vec2::polar(scaleY, *endPos.rotation);
    const Matrix held{across.x, across.y, -down.y, down.x};
    return {{(held * picture_.transform()).apply(picture_.texture()->painted)}};
}

void BrokenBone::takeUp(Vec2 finger, Vec2 hand, Vec2 grip, const Rect& view) {
    grabOffset = grip;
    const Vec2 own = hand - grip;
    hold_.emplace(finger, own);
    // The limit is applied from the first moment, so the piece never heads for a point where part
    // of it would be hidden.
    aim_ = hold_->keep(own, view, mustShow());
    straighten().position(aim_);
}

void BrokenBone::trail(Vec2 finger, Vec2 hand, double share, const Rect& view) {
    const std::vector<InSight> parts = mustShow();
    aim_ = hold_->follow(finger, hand - *grabOffset, view, parts);
    setPosition(hold_->trail(position(), share, view, parts));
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
