/*
 * Lays out the stage cards and turns a tap on one into a change of scene. A pick locks the folder,
 * tells the listeners, brings the card forward and opens the stage after a short delay. The lock
 * stays until `setup` is called, which also fills in the child's photo and name; until then those
 * two images have no texture.
 */
#include "game/menu/Papke.h"

#include <iterator>

#include "engine/display/Button.h"
#include "game/core/Game.h"
#include "game/core/Setup.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/menu/MenuLook.h"

namespace game {

namespace {

struct Card {
    std::string_view picture;
    Vec2 position;
};

/// In the order of the stage list.
constexpr Card kCards[] = {
    {.picture = "scenne_pipette", .position = {140.22, 201.53}},
    {.picture = "scenne_plaster", .position = {260.13, 191.94}},
    {.picture = "scenne_rentgen", .position = {104.37, 342.73}},
    {.picture = "scenne_thermo", .position = {298.13, 329.06}},
    {.picture = "scenne_tooth", .position = {200.77, 353.11}},
};
constexpr double kCardScale = 0.5;
constexpr Pose kPickedCard{.x = 194.21, .y = 257.49, .scale = 0.67};

}  // namespace

Papke::Papke() {
    addImage("papke", {.x = -8, .y = -22, .scale = 0.5});
    // The index goes with the card as the stage number, so the order of the table decides which
    // stage a card opens.
    for (int index = 0; index < std::ssize(kCards); ++index) addCard(index);
    foto_ = setParams(add<Image>(), {.x = 48.6, .y = 50.3, .scale = 0.5});
    namei_ = setParams(add<Image>(), {.x = 68, .y = 35.06, .scale = 0.5});
    if (Game::edition().isPromotion()) addBackArea();
}

void Papke::setup() {
    sceneSelected_ = false;
    const std::string child(Setup::character().id);
    foto_->setTexture(child + "Foto");
    namei_->setTexture(child + "Name");
}

void Papke::addCard(int index) {
    auto& card = addImage(kCards[index].picture, {.scale = kCardScale, .anchor = kCenter});
    card.setPosition(kCards[index].position);
    card.onTouch(*this, [this, &card, index](const Touch& touch) {
        if (touch.phase == Phase::Began) SoundManager::playSound(kPickSound);
        answerPress(card, touch, kCardScale);
        // A finger that slides off the card before it lifts picks nothing, though the sound has
        // already played.
        if (touch.phase == Phase::Ended && card.covers(touch.in(card))) pick(card, index);
    });
}

void Papke::addBackArea() {
    auto& backb = add<Button>("header_back");
    backb.set({.x = 45.68, .y = 52.62, .scaleX = 0.119, .scaleY = 0.85, .alpha = 0});
    backb.triggered.listen(*this, [this] { backTapped.dispatch(); });
}

void Papke::pick(Image& card, int index) {
    if (sceneSelected_) return;
    // Set before the signal goes out, so that a listener that asks `sceneSelected` already sees
    // the pick.
    sceneSelected_ = true;
    picked.dispatch();
    card.toFront();
    tween(card, 0.5).to(kPickedCard);
    // The stage is asked for at 0.4, while the card's move of 0.5 is still under way.
    Time::delay(*this, 0.4, [index] { openScene(index); });
}

void Papke::openScene(int index) {
    // Once the state is no longer "scene", the menu's way back to the character choice does
    // nothing.
    Setup::currentScene() = "child";
    Game::newScene("child", index);
    SoundManager::stopLoop(kMenuMusic);
}

}  // namespace game
