#include "game/stages/xray/RentgenTable.h"

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/stages/xray/BodyRentgen.h"
#include "game/stages/xray/BodyRentgenBlack.h"
#include "game/stages/xray/GypsDrag.h"
#include "game/stages/xray/RentgenDrag.h"
#include "game/stages/xray/RentgenFace.h"
#include "game/stages/xray/RentgenRules.h"
#include "game/stages/xray/RentgenSounds.h"
#include "game/stages/xray/RentgenWindows.h"

namespace game {

namespace {

constexpr Vec2 kScreenHome{-110, -380};
constexpr Vec2 kCastHome{0, -30};
/// How far above the window the screen waits to drop in.
constexpr double kOutOfReach = 1;

RentgenWindow& addBoneWindow(Node& table) {
    if (Setup::isGirl()) return table.add<RentgenWindow1>();
    if (Setup::isBoy()) return table.add<RentgenWindow2>();
    return table.add<RentgenWindow3>();
}

}  // namespace

RentgenTable::RentgenTable(ToolsBehavior& behavior) {
    Scene::rentgenTable = *this;
    enterRentgenRules(behavior);
    panel.visible = false;
    bin.visible = false;
}

void RentgenTable::setupChild(Child& child) {
    placeChild(child, {242, 186}, 0.65);
    child.createHeadMoveBendra();
    child.face<RentgenFace>().addTears();
}

void RentgenTable::create() {
    screen_ = add<RentgenDrag>();
    setupDragItem(*screen_, kScreenHome, {.onStartDrag = [this] { pickUpScreen(); }});
    screen_->switchedOn.listen(*this, [this] { body_rentgen->maske.visible = true; });
    multiTouchHanler = [this](const TouchEvent& event) { touchScreen(event.touch); };

    // Out of sight, however much longer than the design the device is, and out of reach: not even
    // the edge of a canvas may reach into the window, where a finger would take it unseen. The
    // table is not yet in its place, kAboveBottom over the bottom of the window.
    const double windowTop = kAboveBottom - Game::screenSize().height;
    screen_->y = windowTop - (screen_->bounds().bottom() - screen_->y) - kOutOfReach;
    tween(*screen_, 2).delay(0.5).y(kScreenHome.y).ease(Ease::ElasticOut);
    SoundManager::playSound("Rengeno_ivaziavimas");
}

void RentgenTable::placeWindow(Vec2 offset, Vec2 screenToCome) {
    body_rentgen->placeWindow(convert(screen_->tipIn(*this) + screenToCome, *body_rentgen) +
                              offset);
}

void RentgenTable::pickUpScreen() {
    // Taken high in its drop, the screen is about to come down into sight: the window goes where
    // its glass will be.
    placeWindow({-94, -62}, screen_->placeInSight(screen_->mustShow()) - screen_->position());
    Scene::child->body<BodyRentgen>().stopMove();
}

void RentgenTable::touchScreen(const Touch& touch) {
    if (touch.phase != Phase::Began) return;
    Scene::child->stopHeadMove();
    if (body_rentgen->hitpoint.hit(touch.in(*body_rentgen))) openBoneWindow();
}

void RentgenTable::openBoneWindow() {
    multiTouchHanler = nullptr;
    RentgenWindow& window = addBoneWindow(*this);
    window.setPosition(RentgenWindow::origin() - position());
    window.onReturn.once(*this, [this] { renturnToScene(); });
    Time::delay(*this, 0.3, [this] { removeScreen(); });
}

void RentgenTable::removeScreen() {
    stopDragItem(*screen_);
    screen_->dispose();
    body_rentgen->dispose();
}

void RentgenTable::renturnToScene() {
    Child& child = *Scene::child;
    panel.visible = true;
    child.body<BodyRentgen>().prepareHand();
    SoundManager::setVolume(RentgenSounds::kStageLoop, Setup::fonasSoundLevel);
    if (Setup::isAfro()) {
        placeChild(child, {192, 166}, 0.55);  // the leg has to clear the table
    } else {
        placeChild(child, {192, 186}, 0.6);
    }
    child.face().returnToNeutral();
    showBox(1, [this] { createGyps(); });
}

void RentgenTable::createGyps() {
    auto& cast = setParams(add<GypsDrag>(), {.scale = 0.1});
    setupDragItem(cast, kCastHome);
    tween(cast, 0.3).scale(0.55).ease(Ease::BackOut);
    cast.playItemSound();
}

}  // namespace game
