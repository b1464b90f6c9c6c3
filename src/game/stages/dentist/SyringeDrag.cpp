/*
 * Works in two phases. At first the syringe is dragged like any tool; when the mouth has taken it,
 * `gotoZero` settles it and `moveDent` hands control to the plunger. Each push moves the plunger
 * and the liquid's mask together. A push past the inner stop ends the touches, dispatches
 * `onEmpty` and fades the syringe out before it is disposed of.
 */
#include "game/stages/dentist/SyringeDrag.h"

#include <algorithm>

#include "engine/display/MaskedNode.h"
#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"

namespace game {

namespace {
constexpr std::string_view kLiquid = "syringe/syringe_liquid";
// Plunger positions in the space of `dragSprite`: it travels 105 units, from 174 when full to 69
// when empty.
constexpr double kPlungerOut = 174;
constexpr double kPlungerIn = 69;
/// From the plunger's x to the liquid's edge, in the liquid's own space.
constexpr double kToLiquidEdge = -57;
constexpr Vec2 kNozzleInHand{-150, 50};
}  // namespace

SyringeDrag::SyringeDrag() : DragItem(kType, "Svirkstas_stalas") {
    dragSprite.addImage("syringe/syringe_back", {.anchor = kLeftCenter});
    addLiquid();
    dent_ =
        dragSprite.addImage("syringe/dent", {.y = 0.5, .anchor = kLeftCenter, .visible = false});
    plunger_ = dragSprite.addImage("syringe/syringe_move",
                                   {.x = kPlungerOut, .y = -1, .anchor = kLeftCenter});
    dragSprite.addImage("syringe/syringe_top", {.x = 83.13, .y = -44.37, .touchable = false});
}

void SyringeDrag::addLiquid() {
    auto& liquid = setParams(dragSprite.add<MaskedNode>(kLiquid), {.x = 88, .y = -23.5});
    liquid.addImage(kLiquid);
    moske_ = liquid.mask();
}

void SyringeDrag::startDrag(Vec2 touchPoint) {
    SoundManager::playSound("Svirkstas_paemimas");
    hitPoint = touchPoint + kNozzleInHand;
    dragSprite.set({.rotation = 0, .scale = 0.5});
    // The nozzle is at the picture's origin, so the picture goes to the hit point and not to the
    // finger.
    animate(0.2).position(hitPoint).rotation(-0.46).scale(1).alpha(1);
    // Off while dragged; `initSecontAction` turns it on again for the plunger.
    touchable = false;
}

void SyringeDrag::stopDrag() {
    fadeHome(0.2, [this] {
        dragSprite.setScale(0.5);
        animate(0.3).scale(1);
    });
}

void SyringeDrag::gotoZero() {
    tween(dragSprite, 0.4).position({});
}

void SyringeDrag::moveDent() {
    dent_->visible = true;
    dent_->setWidth(1);
    tween(*dent_, 0.2).width(10);
    initSecontAction();
}

void SyringeDrag::initSecontAction() {
    touchable = true;
    plungerTouches_ =
        plunger_->onTouch(*this, [this](const Touch& touch) { followPlunger(touch); });
}

void SyringeDrag::followPlunger(const Touch& touch) {
    if (touch.phase == Phase::Began) {
        grabX_ = touch.in(*plunger_).x;
    } else if (touch.phase == Phase::Ended) {
        grabX_.reset();
    } else if (grabX_) {
        // Subtracting the grip keeps the plunger from jumping to the finger: gripped at 5, a
        // finger at 125 asks for 120.
        pushTo(touch.in(dragSprite).x - *grabX_);
    }
}

void SyringeDrag::pushTo(double plungerX) {
    // Tests the value before it is clamped: 69 does not count as empty, 68 does.
    if (plungerX < kPlungerIn) runEmpty();
    // Its present x is the upper limit, so the plunger only goes in: from 120, a request for 130
    // leaves it there, and 60 gives 69.
    plunger_->x = std::clamp(plungerX, kPlungerIn, plunger_->x);
    // Puts the mask's far edge 57 short of the plunger: at 117 when full, at 12 when empty.
    moske_->x = plunger_->x + kToLiquidEdge - moske_->size().x;
    Scene::child->face().newEmotion("D_SUSIRAUKUSI", 0.5);
}

void SyringeDrag::runEmpty() {
    // Comes first, so that no later move can empty the syringe twice.
    plungerTouches_.cancel();
    onEmpty.dispatch();
    tween(*this, 0.5).alpha(0).then([this] { dispose(); });
    SoundManager::playSound("Svirkstas_baige_leisti");
}

}  // namespace game
