/*
 * Turns the bandage roll into an arm or leg cast when it is picked up, and back into a roll when
 * it is let go. `gotoZero` instead clears the offset from the finger, once the cast belongs to the
 * limb.
 */
#include "game/stages/xray/GypsDrag.h"

#include "game/core/Setup.h"
#include "game/core/SoundManager.h"

namespace game {

namespace {

/// A cast in the hand. The points are counted from the finger.
struct Cast {
    std::string_view picture;
    Vec2 place;
    double scale;
    Vec2 tip;
};

constexpr Cast kArmCast{.picture = "gyps", .place = {-50, -75}, .scale = 1.2, .tip = {-50, -75}};
constexpr Cast kLegCast{
    .picture = "broken_leg_bintas_e", .place = {-5, -85}, .scale = 0.8, .tip = {-5, -20}};
constexpr std::string_view kRoll = "bandage_gyps";

}  // namespace

GypsDrag::GypsDrag() : DragItem(kType, "BIntas_stalas"), picture_(dragSprite.addImage(kRoll)) {
    dragSprite.set({.pivot = Vec2{87, 46}});
}

void GypsDrag::startDrag(Vec2 touchPoint) {
    const Cast& cast = Setup::isAfro() ? kLegCast : kArmCast;
    SoundManager::playSound("BIntas_paemimas");
    animate(0.4).position(touchPoint + cast.place).scale(cast.scale).alpha(1);
    // The point that must hit the target is separate from the picture's place. For a leg cast
    // touched at {100, 200}, the picture goes to {95, 115} but the tip is at {95, 180}.
    hitPoint = touchPoint + cast.tip;
    picture_.setTexture(cast.picture);
}

void GypsDrag::stopDrag() {
    // The roll's picture returns in the callback, so the cast keeps its look while it fades.
    fadeHome(0.3, [this] { picture_.setTexture(kRoll); });
}

void GypsDrag::gotoZero() {
    picture_.y = -15;
    animate(0.3).position({}).scale(1).alpha(1);
}

}  // namespace game
