#include "game/menu/HomeScene.h"

#include "engine/display/Button.h"
#include "game/core/AssetsOrganizer.h"
#include "game/core/Game.h"
#include "game/core/Setup.h"
#include "game/core/util/Layout.h"
#include "game/menu/CharacterChoice.h"
#include "game/menu/MenuLook.h"
#include "game/menu/Papke.h"

namespace game {

namespace {
constexpr Vec2 kFolderRest{-3, 21};
constexpr Vec2 kFolderAway{400, 21};
constexpr Pose kSwitchedOff{.alpha = 0, .touchable = false};
}  // namespace

HomeScene::HomeScene(bool showCharacterSelection) {
    addMenuBackground(*this);
    addImage("steto", {.x = 282.18, .y = 364.86, .scale = 0.5});
    addImage("pipete", {.x = 77.88, .y = -6.57, .rotation = 0.94, .scale = 0.5});
    addImage("glass", {.x = -3.16, .y = 301.35, .scale = 0.5});

    const double homeScale = Game::edition().isPromotion() ? 0.3 : 0.4;
    exitBut_ = addCornerButton("home", homeScale, [this] { exitScenes(); });
    charBut_ = addCornerButton("carbut", 0.4, [this] { exitTochars(); });

    if (showCharacterSelection) {
        charBut_->set(kSwitchedOff);
        seletCharacter();
    } else {
        exitBut_->set(kSwitchedOff);
        seletScene();
        papke_->setPosition(kFolderRest);
        startMenuMusic();
    }
}

Node& HomeScene::addCornerButton(std::string_view picture, double scale,
                                 std::function<void()> action) {
    auto& button = setParams(add<Button>(picture), {.scale = scale});
    placeInCorner(button, 5);
    button.triggered.listen(*this, std::move(action));
    return button;
}

void HomeScene::swapCornerButtons(Node& leaving, Node& coming) {
    leaving.touchable = false;
    leaving.stopTweens();  // it may still be waiting to fade in
    tween(leaving, 0.5).alpha(0).ease(Ease::BackIn);
    // A button takes no touch before it shows: a second tap of a small finger would land on it
    // unseen and throw the child out of the menu. The back-in fade lingers below zero for a while.
    tween(coming, 0.5).alpha(1).ease(Ease::BackIn).delay(0.5).onUpdate([&coming] {
        if (coming.alpha > 0) coming.touchable = true;
    });
}

void HomeScene::bindBackKey(std::function<void()> action) {
    backKey_.cancel();
    backKey_ = onBackKey(*this, std::move(action));
}

void HomeScene::seletCharacter() {
    if (!choice_) {
        choice_ = add<CharacterChoice>();
        choice_->tapped.listen(*this, [this](std::string_view child) { showScenes(child); });
    }
    charselected_ = false;
    choice_->toFront();
    exitBut_->toFront();
    Setup::currentScene() = "char";
    bindBackKey([this] { exitScenes(); });
    Game::edition().logEvent("Char_selection");
}

void HomeScene::seletScene() {
    if (!papke_) {
        papke_ = add<Papke>();
        papke_->picked.listen(*this, [this] { backKey_.cancel(); });
        papke_->backTapped.listen(*this, [this] { exitTochars(); });
    }
    papke_->setup();
    papke_->toFront();
    charBut_->toFront();
    Setup::currentScene() = "scene";
    bindBackKey([this] { exitTochars(); });
    Game::edition().logEvent("Scene_selection");
}

void HomeScene::showScenes(std::string_view child) {
    if (charselected_) return;
    charselected_ = true;
    SoundManager::playSound(kPickSound);
    AssetsOrganizer::setCharacter(child);
    Setup::setup(child);
    Game::edition().logEvent("Character " + std::string(child));

    choice_->slideOut();
    seletScene();
    papke_->stopTweens();
    papke_->setPosition(kFolderAway);
    tween(*papke_, 0.8).x(kFolderRest.x).ease(Ease::BackOut).delay(1);
    swapCornerButtons(*exitBut_, *charBut_);
}

void HomeScene::exitTochars() {
    if (Setup::currentScene() != "scene") return;
    seletCharacter();
    choice_->slideIn();
    papke_->stopTweens();  // it may still be waiting to slide in
    tween(*papke_, 0.8).x(kFolderAway.x).ease(Ease::BackIn);
    swapCornerButtons(*charBut_, *exitBut_);
}

void HomeScene::exitScenes() {
    backKey_.cancel();
    // A picked stage opens in any case, and must not find the title and its music in its way.
    const bool stageOpening = papke_ && papke_->sceneSelected();
    if (Setup::currentScene() == "char" && !stageOpening) Game::newScene("first");
}

}  // namespace game
