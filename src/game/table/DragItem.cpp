/*
 * Moves a tool with the finger while keeping chosen parts of it in sight. pickUpBy places it and
 * starts hold_, followFinger moves it through hold_, and keepInSight corrects it in between.
 * Finger, position and visible window are all in the parent's space, so the item must have a
 * parent. The item carries the position and dragSprite the look, so each can be animated without
 * disturbing the other.
 */
#include "game/table/DragItem.h"

#include "game/core/SoundManager.h"

namespace game {

DragItem::DragItem(std::string_view type, std::string_view itemSound)
    : type(type), dragSprite(add()), itemSound_(itemSound) {}

Vec2 DragItem::tip() const {
    return parent()->toStage({x + hitPoint.x * scaleX, y + hitPoint.y * scaleY});
}

Vec2 DragItem::heldAt(Vec2 finger, Vec2 grip) const {
    // At scale 0.5, a grip of 40 under a finger at 200 puts the item at 180, before dragOfset.
    // scaleX serves both axes, so the item has to be scaled evenly.
    return finger - grip * scaleX + dragOfset;
}

void DragItem::pickUpBy(const Touch& touch, Vec2& grip, std::span<const InSight> shown) {
    const Vec2 finger = touch.in(*parent());
    setPosition(holdInSight(heldAt(finger, grip), grip, visibleWindowIn(*parent()), shown, scaleX));
    hold_.emplace(finger, position());
}

void DragItem::followFinger(const Touch& touch, Vec2 grip, std::span<const InSight> shown) {
    const Vec2 finger = touch.in(*parent());
    const Vec2 own = heldAt(finger, grip);
    // A finger that moves before any pick-up starts the hold here.
    if (!hold_) hold_.emplace(finger, own);
    setPosition(hold_->follow(finger, own, visibleWindowIn(*parent()), shown));
}

void DragItem::keepInSight(std::span<const InSight> shown) {
    if (shown.empty() || !hold_) return;
    setPosition(hold_->keep(position(), visibleWindowIn(*parent()), shown));
}

Vec2 DragItem::placeInSight(std::span<const InSight> shown) const {
    return shown.empty() ? position() : keptInSight(position(), visibleWindowIn(*parent()), shown);
}

Rect DragItem::atOrigin(const Rect& own) const {
    Matrix shape = transform();
    // Without the shift, the result is relative to the item's position and holds wherever the item
    // goes.
    shape.tx = shape.ty = 0;
    return shape.apply(own);
}

void DragItem::playItemSound() const {
    SoundManager::playSound(itemSound_);
}

Tween& DragItem::animate(double seconds) {
    dragSprite.stopTweens();
    return tween(dragSprite, seconds);
}

void DragItem::popIn(double seconds, Ease ease) {
    dragSprite.setScale(0.2);
    animate(seconds).scale(1).ease(ease);
}

void DragItem::jumpHome() {
    dragSprite.set({.x = 0, .y = 0, .rotation = 0, .scale = 1, .alpha = 1});
    setPosition(defaultPosition);
    touchable = true;
}

void DragItem::fadeHome(double fadeSeconds, std::function<void()> atHome) {
    animate(fadeSeconds).alpha(0).then([this, atHome = std::move(atHome)] {
        // The jump happens while the sprite is invisible. It also resets the scale to 1, so popIn,
        // which starts from 0.2, has to follow it.
        jumpHome();
        popIn(0.3, homeEase);
        playItemSound();
        if (atHome) atHome();
    });
}

}  // namespace game
