#include "game/menu/ParentsEntrance.h"

#include "game/core/Edition.h"
#include "game/menu/FristScene.h"

namespace game {

ParentsEntrance::ParentsEntrance(PlayBut& playBut) : playBut_(playBut), kidlock_(add<KidLock>()) {}

void ParentsEntrance::createForParentsScene() {
    FristScene::clicked() = true;
    openKidLock([this] { showForParents(); });
}

void ParentsEntrance::release() {
    released_ = true;
    if (!kidlock_.visible) dispose();
}

void ParentsEntrance::openKidLock(std::function<void()> onCorrect) {
    runtime().stop();
    if (playBut_) playBut_->stopPulse();
    toFront();
    kidlock_.show();
    kidlock_.setup(std::move(onCorrect), [this] { closeKidLock(); });
    kidlock_.center();
    backKey_ = onBackKey(*this, [this] { closeKidLock(); });
}

void ParentsEntrance::removeKidLock() {
    backKey_.cancel();
    kidlock_.hide();
}

void ParentsEntrance::closeKidLock() {
    removeKidLock();
    returnToGame();
}

void ParentsEntrance::showForParents() {
    removeKidLock();
    returnToGame();
}

void ParentsEntrance::returnToGame() {
    runtime().start();
    if (playBut_) playBut_->resumePulse();
    FristScene::clicked() = false;
    if (released_) dispose();
}

}  // namespace game
