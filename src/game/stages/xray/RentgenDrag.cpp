#include "game/stages/xray/RentgenDrag.h"

#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"

namespace game {

namespace {

constexpr double kGrowSeconds = 0.2;
constexpr double kHeldScale = 1.2;

/// The glass of "rentgenttv", in the picture's own pixels, and the middle of it.
constexpr Rect kGlass{22, 51, 164, 166};
constexpr Rect kGlassMiddle{kGlass.x + kGlass.width / 4, kGlass.y + kGlass.height / 4,
                            kGlass.width / 2, kGlass.height / 2};

}  // namespace

RentgenDrag::RentgenDrag()
    : DragItem(kType),
      switchOn_(setParams(dragSprite.add<Clip>("tv/tv", 25), {.x = -36, .y = -31, .scale = 1.3})),
      tv_(dragSprite.addImage("rentgenttv", {.scale = 0.7, .anchor = Vec2{0.35, 0.35}})) {
    dragSprite.setScale(0.8);
    dragSprite.addImage("rentgenttv_hand", {.x = -323, .y = -91.5, .scale = 0.7});
}

std::vector<InSight> RentgenDrag::mustShow() const {
    // At the size it has in the hand and keeps where it is let go, so that it can always be seen
    // through and taken again. Its arm may go out of the picture.
    const Matrix held = Matrix{scaleX * kHeldScale, 0, 0, scaleY * kHeldScale} * tv_.transform();
    const Rect screen = held.apply(Rect{0, 0, tv_.size().x, tv_.size().y});
    return {{screen, 2.0 / 3}, {held.apply(kGlassMiddle)}};
}

void RentgenDrag::startDrag(Vec2) {
    stopTweens();  // it may still be dropping in
    animate(kGrowSeconds).scale(kHeldScale).alpha(1);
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
