#include "game/stages/xray/RentgenDrag.h"

#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"

namespace game {

namespace {
constexpr double kGrowSeconds = 0.2;
}  // namespace

RentgenDrag::RentgenDrag()
    : DragItem(kType),
      switchOn_(setParams(dragSprite.add<Clip>("tv/tv", 25), {.x = -36, .y = -31, .scale = 1.3})) {
    dragSprite.setScale(0.8);
    dragSprite.addImage("rentgenttv", {.scale = 0.7, .anchor = Vec2{0.35, 0.35}});
    dragSprite.addImage("rentgenttv_hand", {.x = -323, .y = -91.5, .scale = 0.7});
}

void RentgenDrag::startDrag(Vec2) {
    stopTweens();  // it may still be dropping in
    animate(kGrowSeconds).scale(1.2).alpha(1);
    hitPoint = {5, 5};

    if (switchOn_) {
        switchOn_->play();
        tween(*switchOn_, 0.2).delay(0.5).alpha(0).then([this] { switchOn_->dispose(); });
    }
    Time::delay(*this, kGrowSeconds, [this] {
        switchedOn.dispatch();
        if (switchOn_ && switchOn_->alpha > 0.5) SoundManager::playSound("R_isijungia_rengenas");
    });
}

}  // namespace game
