/*
 * Treats a sting in two steps and tells the honey table about each: pulling the stinger out calls
 * checkBumps, and creaming the wound down far enough calls checkBumps2.
 */
#include "game/stages/honey/BiteBump.h"

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/util/TouchUtil.h"
#include "game/stages/honey/HoneyTable.h"

namespace game {

namespace {
constexpr double kStroke = 0.01;
constexpr double kHealedBelow = 0.7;
}  // namespace

BiteBump::BiteBump()
    : PullOut({.damping = 0.3, .maxPull = 10}),
      wound_(addImage("bump", {.x = -4, .anchor = kCenter, .touchable = false})) {
    // For the cream only: it must not take a touch away from a neighbour's stinger.
    addTouchPad(*this, {.x = -20, .y = -20, .scale = 2.5, .touchable = false});

    inner->addImage("splinter", {.anchor = Vec2{0, 0.5}});
    addTouchPad(*inner, {.scaleX = 3, .scaleY = 2, .anchor = kLeftCenter});
    // The inner node existed before the wound picture, so it is raised above it. The skin is added
    // afterwards and covers the stinger's root.
    inner->toFront();
    over_ = addImage("bump_over", {.x = 4, .y = 1, .anchor = kCenter, .touchable = false});
    allowPull();
}

void BiteBump::onComeOut() {
    Scene::honeyTable->checkBumps();
    over_->dispose();
    tween(wound_, 1).scale(0.8);
    SoundManager::playSound("splinter_pop");
}

void BiteBump::onRelease() {
    // The stinger must not be grabbed again while it fades.
    inner->touchable = false;
    tween(*inner, 0.5).alpha(0).then([this] { inner->dispose(); });
}

void BiteBump::clear() {
    if (!removed() || cleared_) return;
    // Once the wound has settled at 0.8, about ten strokes of 0.01 bring it to the limit of 0.7.
    wound_.setScale(wound_.scaleX - kStroke);
    if (wound_.scaleX >= kHealedBelow) return;
    // This is set before the table checks the bumps, and it makes further strokes do nothing.
    cleared_ = true;
    tween(wound_, 0.3).alpha(0).scale(0.2);
    Scene::honeyTable->checkBumps2();
}

}  // namespace game
