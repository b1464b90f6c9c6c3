/*
 * Brings up what the scenes share and then opens the first of them. `start` begins two loads, the
 * menu's assets and the armature data, and whichever ends last lets `tryStageList` load the stage
 * list, whose completion shows "first". The static methods reach the game through `instace`, so a
 * `Game` has to exist before they are called.
 */
#include "game/core/Game.h"

#include "game/core/AssetsOrganizer.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/core/util/AppFiles.h"
#include "game/core/util/DebugDraw.h"

namespace game {

Rect Game::screenSize() {
    const Vec2 size = runtime().stageSize();
    // A stage of 400 by 480 puts the corner at (-8, 16): wider than the design area, but not as
    // high.
    const Vec2 corner = center - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

Game::Game(Edition& edition, SceneMakers makers)
    : edition_(edition), switcher_(add<SceneSwitcher>(std::move(makers))) {
    instace = *this;
}

void Game::start(std::function<void()> onComplete) {
    // Listening comes before the loads, so that the signal is not missed however soon they end.
    stagesProxy_.onComplete.once(*this, [onComplete = std::move(onComplete)] {
        onComplete();
        newScene("first");
    });
    AssetsOrganizer::load("menu", *this, [this] {
        menuLoaded_ = true;
        tryStageList();
    });
    readSkeletons();
    DebugDraw::setup(runtime().overlay(), Constants::stageScale);
}

void Game::readSkeletons() {
    const std::string path = "assets/swf/exp.png";
    readAppFile(*this, path, [this, path](std::optional<std::string> bytes) {
        if (!bytes) return trace(path + " cannot be read");
        if (const auto fault = factory_.parse(std::move(*bytes))) {
            return trace(path + " is damaged: " + *fault);
        }
        skeletonsReady_ = true;
        tryStageList();
    });
}

void Game::tryStageList() {
    if (menuLoaded_ && skeletonsReady_) stagesProxy_.load();
}

void Game::newScene(std::string_view name, int stageIndex) {
    instace->switcher_.showScene(name, stageIndex);
}

const std::string& Game::nextScene() {
    return instace->switcher_.nextScene();
}

void Game::resumeMuzic() {
    if (nextScene() == "child") {
        // Before the first `newScene` the name is empty, and neither branch starts any music.
        SoundManager::startLoop("P_fonas", Setup::fonasSoundLevel);
    } else if (!nextScene().empty()) {
        SoundManager::startLoop("Doctor_muzikike", 1, "muzic");
    }
}

}  // namespace game
