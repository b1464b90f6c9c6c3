/*
 * Builds the title screen in a fixed order and guards the way out of it with a flag that outlives
 * the scene. The entrance to the grown-ups page needs the play button, and the banner needs the
 * entrance, so they are made in that order. Play sets the flag before it asks for the menu, which
 * makes further taps and a pending pulse do nothing.
 */
#include "game/menu/FristScene.h"

#include <algorithm>

#include "engine/display/Button.h"
#include "game/core/Game.h"
#include "game/core/Setup.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/menu/MenuLook.h"
#include "game/menu/ParentsEntrance.h"

namespace game {

namespace {

struct Shared {
    bool clicked = false;
    Ref<WebPage> forParentsScene;
    Ref<WebPage> moreAppsScene;
};

}  // namespace

bool& FristScene::clicked() {
    return perRun<Shared>().clicked;
}

Ref<WebPage>& FristScene::forParentsScene() {
    return perRun<Shared>().forParentsScene;
}

Ref<WebPage>& FristScene::moreAppsScene() {
    return perRun<Shared>().moreAppsScene;
}

FristScene::FristScene() {
    Setup::currentScene() = "first";
    // The flag is shared by the run and still set from the last time Play was tapped; left so, it
    // would block this title's button.
    clicked() = false;
    addMenuBackground(*this);
    addImage("lagaminas", {.x = 55.31, .y = 104.53, .scale = 0.5});
    dropTitle();
    addPlayButton();
    addGrownUpsButton();
    if (Game::edition().isPromotion()) entrance_->scheduleBanner();
    startMenuMusic();
    Game::edition().logEvent("Start");
}

void FristScene::onDispose() {
    // The entrance hangs in the overlay, not in this scene, so it has to be told that the title is
    // going.
    if (entrance_) entrance_->release();
}

void FristScene::dropTitle() {
    auto& title = addImage("title", {.x = 59.07, .scale = 0.5});
    // A long screen shows more above the design area, so there the title waits higher up.
    title.y = std::min(-130.0, Game::screenSize().y - title.height());
    tween(title, 2).y(52.97).ease(Ease::ElasticOut).delay(0.5);
    SoundManager::playSound("Doctor_atsiradimas");
}

void FristScene::addPlayButton() {
    playBut_ = setParams(add<PlayBut>(), {.x = 207.63, .y = 360.91});
    playBut_->triggered.listen(*this, [this] { ontrigered(); });
    Time::delay(*this, 1.5, [this] {
        if (clicked()) return;
        tween(*playBut_, 0.3).scale(1).then([this] {
            // Tested again because Play may be tapped during the 0.3 that the button takes to
            // grow.
            if (!clicked()) playBut_->startPulse();
        });
    });
}

void FristScene::addGrownUpsButton() {
    entrance_ = runtime().overlay().add<ParentsEntrance>(*playBut_);
    auto& button = setParams(add<Button>("for_parents"), {.scale = 0.5});
    placeInCorner(button, 10);
    button.triggered.listen(*this, [this] { entrance_->createForParentsScene(); });
}

void FristScene::ontrigered() {
    if (clicked()) return;
    SoundManager::playSound("Play_paspaudimas");
    playBut_->stopPulse();
    clicked() = true;
    Game::newScene("menu");
    entrance_->removeBanner();
}

}  // namespace game
