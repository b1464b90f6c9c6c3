/*
 * Builds a stage from its StageKit and connects the parts. The table reports when a tool is picked
 * up, moved and dropped: moves and drops go to the rules, and the gaze rests while a tool is held.
 * showFinal starts the ending, a chain of delays that finishes in exit, which the button and the
 * back key call as well. exit asks for the menu, and onDispose stops the timers and sounds when
 * the scene goes.
 */
#include "game/table/ChildScene.h"

#include "engine/display/Button.h"
#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/particles/ObjectPool.h"
#include "game/core/particles/Particles.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/patient/CursorMovement.h"
#include "game/table/FinalPopup.h"
#include "game/table/Table.h"

namespace game {

// The table is made before the child because tablo_ is declared first. The order matters: dressing
// the child can need the table, as it does on the x-ray stage.
ChildScene::ChildScene(const StageKit& kit)
    : kit_(kit), tablo_(addStageTable()), child_(add<Child>(kit.dress)) {
    child_.setPosition(Game::center);
    tablo_.setupChild(child_);
    // The child was added later and would otherwise be drawn over the table.
    tablo_.toFront();
    tablo_.create();
    connectTable();
    tablo_.y = Game::screenSize().bottom() - Table::kAboveBottom;

    touched.listen(*this, [](const TouchEvent& event) {
        CursorMovement::updatePosition(event.touch.position);
    });
    CursorMovement::startTimer(Game::center);
    CursorMovement::updatePosition(Game::center);

    addExit();
    // The folder has stopped its music, but a title that came in between has started it again.
    SoundManager::stopAllLoops("muzic");
    SoundManager::startLoop("P_fonas", Setup::fonasSoundLevel);
}

// Runs while the constructor is still initializing members: kit_ and toolsBehavior_ are ready,
// child_ is not.
Table& ChildScene::addStageTable() {
    Scene::childScene = *this;
    Game::gyroscope().reset();
    Table& table = kit_.addTable(*this, toolsBehavior_);
    table.x = kit_.tableX;
    Game::edition().logEvent("Game_" + std::string(kit_.id));
    return table;
}

void ChildScene::connectTable() {
    const auto pickUp = [](DragItem&) { CursorMovement::pause(); };
    const auto move = [this](DragItem& tool) { toolsBehavior_.itemMove(tool); };
    const auto drop = [this](DragItem& tool) {
        toolsBehavior_.itemDrop(tool);
        CursorMovement::resume();
    };
    tablo_.init(pickUp, move, drop);
}

void ChildScene::addExit() {
    auto& button = setParams(add<Button>("exit"), {.scale = 0.3});
    placeInCorner(button, 5);
    button.triggered.listen(*this, [this] { exit(); });
    backKey_ = onBackKey(*this, [this] { exit(); });
}

void ChildScene::showFinal() {
    SoundManager::playSound("P_plojimai");
    Time::delay(*this, 1, [this] { celebrate(); });
}

void ChildScene::celebrate() {
    child_.face().newEmotion(Emotions::E_SYPSENA);
    tablo_.finalZoom();
    Time::delay(*this, 0.01, [this] {
        Game::edition().logEvent("scene_" + std::string(kit_.id) + " finish");
        add<FinalPopup>().setPosition(Game::center);
    });
    Time::delay(*this, 0.2, [this] {
        Emitter& stars = Particles::createFinishParticle(*this);
        stars.setPosition(Game::center);
        stars.start();
    });
    Time::delay(*this, 2, [this] { child_.body().finalbody(); });
    // These five seconds and the one in showFinal make six. If the player leaves earlier, exit
    // clears this delay with the others.
    Time::delay(*this, 5, [this] { exit(); });
}

void ChildScene::exit() {
    // The button, the back key and the ending can each get here, and only the first may ask for a
    // new scene.
    if (leaving_) return;
    leaving_ = true;
    backKey_.cancel();
    SoundManager::stopAllLoops();
    Game::newScene("menu");
    Time::clearAllDelays();
}

void ChildScene::onDispose() {
    // The stage has run on while the loading sprite faded in, and may have started more since the
    // exit.
    CursorMovement::stopTimer();
    Time::clearAllDelays();
    ObjectPool::instance().purge();
    SoundManager::stopAllLoops();
}

}  // namespace game
