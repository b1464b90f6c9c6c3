/*
 * Serves first as a tool to be dragged and then as a bottle to be tapped. Whoever takes it calls
 * gotoZero() and then startSpray(), which turns touch back on. Each accepted tap runs squirt(),
 * which sets started and signals sprayed; the receiver has to clear started before another tap
 * counts.
 */
#include "game/stages/cold/SeawaterDrag.h"

#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/particles/Particles.h"
#include "game/core/util/Layout.h"
#include "game/core/util/TouchUtil.h"

namespace game {

namespace {
constexpr double kNozzleUp = 110;
constexpr double kNozzlePressed = 120;
}  // namespace

SeawaterDrag::SeawaterDrag()
    : DragItem(kType, "Dezute_stalas"),
      top_(dragSprite.addImage("seawater/seawater_top", {.x = -2, .y = kNozzleUp})) {
    dragSprite.addImage("seawater/seawater_bottle", {.x = -2, .y = 206});
    droplets_ = setParams(Particles::createSeawaterParticle(dragSprite), {.x = 33, .y = 109});
    spray_ = dragSprite.addImage("seawater/spray", {.x = 11, .y = 27, .scaleX = 1.3, .alpha = 0});
    dragSprite.set({.pivot = Vec2{0.4 * dragSprite.width(), 1.05 * dragSprite.height()}});
    homeEase = Ease::QuadOut;
}

void SeawaterDrag::startDrag(Vec2 touchPoint) {
    SoundManager::playSound("Bonkute_paemimas");
    animate(0.4).position(touchPoint).scale(1.2).alpha(1);
    hitPoint = touchPoint + Vec2{4, -225};
    // Touch stays off from the moment of pick-up until startSpray().
    touchable = false;
}

void SeawaterDrag::stopDrag() {
    fadeHome(0.2);
}

void SeawaterDrag::gotoZero() {
    tween(dragSprite, 0.3).position({}).alpha(1);
}

void SeawaterDrag::startSpray() {
    TouchUtil::addTap(*this, [this] {
        if (active && !started) squirt();
    });
    touchable = true;
    active = true;
}

void SeawaterDrag::squirt() {
    started = true;
    droplets_->start();
    spray_->visible = true;
    tween(*spray_, 0.1).alpha(1);
    // The mist hangs on the nozzle: as the top goes from 110 to 120, the spray picture goes from
    // 50 to 60.
    moveNozzle(kNozzlePressed).onUpdate([this] {
        droplets_->y = top_.y;
        spray_->y = top_.y - 60;
    });
    SoundManager::playSound("K_purskiklis_trumpas");

    // The mist lasts 0.3 seconds, but the nozzle stays down until a full second has passed.
    Time::delay(*this, 0.3, [this] {
        droplets_->stop();
        spray_->set({.alpha = 0, .visible = false});
    });
    Time::delay(*this, 1, [this] { moveNozzle(kNozzleUp); });
    // This goes out at the start of the spray, so listeners act while the mist is still showing.
    sprayed.dispatch();
}

Tween& SeawaterDrag::moveNozzle(double goal) {
    return tween(top_, 0.2).y(goal).ease(Ease::CubicInOut);
}

}  // namespace game
