/*
 * Replaces the scene on show, one switch at a time. `showScene` puts the request in `waiting_`;
 * `begin` moves it to `running_` and chooses a fade, a direct swap or the loading sprite. Each way
 * leads through `replaceScene` to `finish`, which starts the request that came in meanwhile, if
 * there is one.
 */
#include "game/core/SceneSwitcher.h"

#include <utility>

#include "game/core/AssetsOrganizer.h"
#include "game/core/Game.h"
#include "game/core/Preloader.h"

namespace game {

void SceneSwitcher::showScene(std::string_view name, int stageIndex) {
    // The folder has used up its one pick, so a stage that cannot open leads to a fresh folder.
    nextScene_ = name == "child" && !canOpenStage(stageIndex) ? "menu" : name;
    // A newer request overwrites one that still waits, so of three calls during a switch only the
    // last is carried out.
    waiting_ = Request{nextScene_, stageIndex};
    if (!running_) begin();
}

bool SceneSwitcher::canOpenStage(int index) const {
    const StageVO* stage = Game::stagesProxy().getStage(index);
    if (!stage) {
        trace("stages.xml has no stage at position " + std::to_string(index));
        return false;
    }
    const bool known = makers_.knowsStage(stage->id);
    if (!known) trace("stages.xml names an unknown stage '" + stage->id + "'");
    return known;
}

void SceneSwitcher::begin() {
    running_ = std::exchange(waiting_, std::nullopt);
    const std::string& to = running_->name;
    if ((shownName_ == "first" && to == "menu") || (shownName_ == "menu" && to == "first")) {
        fadeOver();
    } else if (to == "first" && shownName_ != "child") {
        // At the very start `shownName_` is empty, and a title asked for then goes up without a
        // cover.
        replaceScene();
        finish();
    } else {
        loadBehindSprite();
    }
}

void SceneSwitcher::fadeOver() {
    auto& fade = addImage("background_first", {.scale = 1.08, .alpha = 0, .anchor = kCenter});
    fade.setPosition(runtime().stageSize() / 2);
    cover_ = fade;
    tween(fade, 0.2).alpha(1).then([this] {
        replaceScene();
        tween(*cover_, 0.3).alpha(0).then([this] { finish(); });
    });
}

void SceneSwitcher::loadBehindSprite() {
    auto& sprite = add<Preloader>();
    sprite.setPosition(runtime().stageSize() / 2);
    sprite.alpha = 0;
    sprite.start();
    cover_ = sprite;
    tween(sprite, 0.2).alpha(1).then([this, &sprite] {
        // The load drops the old scene's pictures, so that scene must not run on and ask for them.
        if (scene_) scene_->dispose();
        // The title uses the "menu" group as well. The sprite is the owner of the load, since the
        // old scene is already disposed.
        AssetsOrganizer::load(running_->name == "child" ? "child" : "menu", sprite,
                              [this, &sprite] {
                                  replaceScene();
                                  sprite.stop();
                                  tween(sprite, 0.2).alpha(0).then([this] { finish(); });
                              });
    });
}

void SceneSwitcher::replaceScene() {
    if (scene_) scene_->dispose();
    // This has to be read before `shownName_` changes; it tells the menu whether it follows the
    // title.
    const bool fromTitle = shownName_ == "first";
    shownName_ = running_->name;
    trace("scene " + shownName_);
    scene_ = shownName_ == "first" ? makers_.title(*this)
             : shownName_ == "menu"
                 ? makers_.menu(*this, fromTitle)
                 : makers_.stage(*this, Game::stagesProxy().getStage(running_->stageIndex)->id);
    scene_->set({.pivot = Game::center});
    scene_->setPosition(runtime().stageSize() / 2);
    // The maker adds its scene after the cover, which would otherwise end up behind it.
    if (cover_) cover_->toFront();
}

void SceneSwitcher::finish() {
    if (cover_) cover_->dispose();
    // `showScene` begins a switch only while `running_` is empty; without this reset, later
    // requests would just wait.
    running_.reset();
    if (waiting_) begin();
}

}  // namespace game
