/*
 * Runs the pipette through a cycle: fill raises the fluid, a drag carries it, and initDrops turns
 * on the taps once it is seated. Each drop lowers the fluid, and the last one leads to renew,
 * which fades the pipette out, sends it home and dispatches renewed so that its listener can
 * refill it. makeDrops sets what a drop does and should precede the first tap.
 */
#include "game/stages/ears/PipetteDrag.h"

#include "engine/display/MaskedNode.h"
#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/core/util/TouchUtil.h"
#include "game/patient/Child.h"
#include "game/stages/ears/DropsAni.h"

namespace game {

namespace {

constexpr std::string_view kClink = "Bonkutete_su_pipete_paemimas";
constexpr std::string_view kBulb = "pipette/pipette_top_1";
constexpr std::string_view kSqueezedBulb = "pipette/pipette_top_3";

constexpr int kDrops = 4;
constexpr double kTilt = 0.4;
constexpr double kNozzleY = 170;

// Where the top of the fluid stands.
constexpr double kFullLevel = 95;
constexpr double kLevelPerDrop = 15;
constexpr double kDrainedLevel = 174;

}  // namespace

PipetteDrag::PipetteDrag() : DragItem(kType, kClink) {
    homeEase = Ease::QuadOut;
    const Image& glass = dragSprite.addImage("pipette/pipette_back");
    fluid_ = dragSprite.add<MaskedNode>("pipette/pipette_mask")
                 .addImage("pipette/pipette_fluid", {.x = 8, .y = kFullLevel});
    bulb_ = dragSprite.addImage(kBulb);
    dragSprite.addImage("pipette/pipette_top");
    // Turned against the pipette's tilt, so that the drop falls straight down.
    drops_ = setParams(dragSprite.add<DropsAni>(), {24, kNozzleY, -kTilt});
    // The pivot lies at the nozzle's height, so tilting and scaling leave that point in place.
    dragSprite.set({.pivot = Vec2{glass.size().x / 2, kNozzleY}});
}

void PipetteDrag::startDrag(Vec2 touchPoint) {
    playItemSound();
    animate(0.4).position(touchPoint + Vec2{-50, 130}).rotation(kTilt).scale(1.2).alpha(1);
    hitPoint = touchPoint + Vec2{-50, 150};
}

void PipetteDrag::stopDrag() {
    fadeHome(0.3);
}

void PipetteDrag::fill() {
    dropsLeft_ = kDrops;
    // The fluid starts at the nozzle and rises; a smaller y is higher.
    fluid_->y = kNozzleY;
    tween(*fluid_, 0.4).y(kFullLevel);
}

void PipetteDrag::makeDrops(std::function<void()> heal) {
    drops_->callback = std::move(heal);
}

void PipetteDrag::initDrops() {
    inPlace_ = true;
    TouchUtil::addTap(
        *this, [this] { drip(); }, [this] { squeeze(false); });
}

void PipetteDrag::drip() {
    // After the last drop the taps stay on for another 0.5, and this keeps them from dripping.
    if (!full()) return;
    squeeze(true);
    // A tap during a fall still squeezes the bulb but costs no drop.
    if (!drops_->oneDrop()) return;

    --dropsLeft_;
    // The difference is the number of drops spent: the levels are 110, 125 and 140 after the first
    // three. The fourth goes to 174 instead, just past the nozzle at 170.
    const double level = kFullLevel + kLevelPerDrop * (kDrops - dropsLeft_);
    tween(*fluid_, 0.2).y(full() ? level : kDrainedLevel);
    // The last drop needs 0.3 to swell and fall, so it is over before the pipette leaves.
    if (!full()) Time::delay(*this, 0.5, [this] { renew(); });
    Time::delay(*this, 0.2,
                [] { Scene::child->face().newEmotion(Emotions::N_Lasina_i_ausi, 0.8); });
}

void PipetteDrag::squeeze(bool squeezed) {
    bulb_->setTexture(squeezed ? kSqueezedBulb : kBulb);
}

void PipetteDrag::renew() {
    inPlace_ = false;
    TouchUtil::removeTap(*this);
    squeeze(false);  // the finger may still be down, and its lifting would go unheard
    animate(0.3).alpha(0).then([this] {
        // The jump happens at alpha 0 and is not seen. The signal comes last, so its listeners
        // find the pipette at home.
        jumpHome();
        popIn(0.3, homeEase);
        renewed.dispatch();
    });
}

}  // namespace game
