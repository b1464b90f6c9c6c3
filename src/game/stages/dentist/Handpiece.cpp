/*
 * Gives the two motor tools their pick-up, put-down and sound. A subclass must call `addTubes` in
 * its constructor, since `showHeldTube` uses both hoses at each pick-up. On release the motor is
 * silenced first; then a finished tool fades out, and an unfinished one is left to `goHome`.
 */
#include "game/stages/dentist/Handpiece.h"

#include "game/core/SoundManager.h"

namespace game {

Handpiece::Handpiece(std::string_view type, const Motor& motor, double lift)
    : DragItem(type, "Graztas_stalas"), motor_(motor), lift_(lift) {
    dragSprite.set({.pivot = Vec2{47, 170}});
    lie();
}

void Handpiece::lie() {
    // Y grows downward, so a lift of 28 becomes y = -28.
    dragSprite.set({.y = -lift_, .rotation = -1.23});
}

void Handpiece::addTubes(const Pose& held) {
    tube_ = dragSprite.addImage("cleaner/claenerTube", held);
    tube_->scaleY = 1.4;
    tube2_ = dragSprite.addImage("cleaner/claenerTube2", {-63, 250.22, -0.2});
    showHeldTube(false);
}

void Handpiece::showHeldTube(bool held) {
    tube_->visible = held;
    tube2_->visible = !held;
}

void Handpiece::takeInHand(const Pose& pose) {
    SoundManager::playSound("Graztas_paemimas");
    animate(0.4).to(pose).scale(1.2).alpha(1);
    showHeldTube(true);
}

void Handpiece::stopDrag() {
    switchOff();
    if (finished) {
        animate(0.2).alpha(0);
    } else {
        goHome();
    }
}

void Handpiece::lieDown(double fadeSeconds, std::function<void()> atHome) {
    // The pose and hose change only after the fade; `atHome` comes last and so finds the tool
    // already lying.
    fadeHome(fadeSeconds, [this, atHome = std::move(atHome)] {
        lie();
        showHeldTube(false);
        if (atHome) atHome();
    });
}

void Handpiece::humIdle() {
    SoundManager::startLoop(motor_.idleLoop, motor_.level);
    SoundManager::stopLoop(motor_.workLoop);
}

void Handpiece::humAtWork() {
    SoundManager::stopLoop(motor_.idleLoop);
    SoundManager::startLoop(motor_.workLoop, motor_.level);
}

void Handpiece::switchOff() {
    // Either loop may be running, depending on whether the tool was at work, so both are stopped.
    SoundManager::stopLoop(motor_.idleLoop);
    SoundManager::stopLoop(motor_.workLoop);
}

}  // namespace game
