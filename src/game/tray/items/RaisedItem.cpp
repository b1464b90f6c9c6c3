/*
 * Moves one picture through the poses of its `Manner` as the item is touched, released, dragged
 * out and returned. `raise` must come before any of these, since `picture_` is used unchecked; the
 * shadow is optional.
 */
#include "game/tray/items/RaisedItem.h"

#include "game/core/SoundManager.h"

namespace game {

// Scales keep their defaults: with 60 and 20 the picture rises to y 20 at 1.4, and returns at y
// 60, growing from 0.1 to 1.
RaisedItem::Manner RaisedItem::standingAt(double restY, double raisedY, std::string_view sound) {
    Manner manner{.sound = sound};
    manner.raised.y = raisedY;
    manner.lowered.y = manner.returning.y = restY;
    return manner;
}

void RaisedItem::stand(double restY, double width) {
    y = restY;
    tableWidht = width;
}

void RaisedItem::addShadow(std::string_view texture, Vec2 corner) {
    shadow_ = addImage(texture, {.x = corner.x, .y = corner.y, .touchable = false});
}

void RaisedItem::raise(Node& picture, const Manner& manner) {
    picture_ = picture;
    manner_ = manner;
}

void RaisedItem::touchBegin() {
    if (manner_.clearsUsed && dragItem) dragItem->used = false;
    // A lowering may still be running from the last touch and would pull against the new rise.
    picture_->stopTweens();
    picture_->set(manner_.touched);
    tween(*picture_, 0.2).to(manner_.raised);
    fadeShadow(0, 0.2);
    if (!manner_.sound.empty()) SoundManager::playSound(manner_.sound);
}

void RaisedItem::touchEnd() {
    tween(*picture_, 0.2).to(manner_.lowered);
    fadeShadow(1, 0.2);
}

void RaisedItem::startDragState() {
    picture_->visible = false;
    showParticle();
}

void RaisedItem::stopDragState() {
    picture_->stopTweens();
    picture_->visible = true;
    // The small pose has to be set before the tween, which starts from it.
    picture_->set(manner_.returning);
    tween(*picture_, 0.3).to(manner_.lowered);
    fadeShadow(1, manner_.shadowSeconds);
}

void RaisedItem::fadeShadow(double goal, double seconds) {
    if (shadow_) tween(*shadow_, seconds).alpha(goal);
}

}  // namespace game
