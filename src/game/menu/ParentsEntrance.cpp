/*
 * Leads from the title through the parental lock to a web page, and can outlive the title while
 * something is open. The corner button or the banner stops the runtime and shows the lock. A right
 * answer swaps the lock for a page with the runtime still stopped, and closing either one goes
 * through `returnToGame`. After `release`, `leaveIfDone` disposes of the node once neither lock
 * nor page is left.
 */
#include "game/menu/ParentsEntrance.h"

#include <stdexcept>

#include "engine/input/Pointer.h"
#include "game/core/Game.h"
#include "game/core/SetupProxy.h"
#include "game/core/Time.h"
#include "game/menu/FristScene.h"
#include "game/parents/page/WebPage.h"
#include "game/parents/promotion/MiniBanner.h"

namespace game {

namespace {

constexpr double kBannerDelay = 3;
constexpr double kBannerMargin = 10;

}  // namespace

ParentsEntrance::ParentsEntrance(PlayBut& playBut) : playBut_(playBut), kidlock_(add<KidLock>()) {}

void ParentsEntrance::createForParentsScene() {
    FristScene::clicked() = true;
    openKidLock([this] { showForParents(); });
}

void ParentsEntrance::scheduleBanner() {
    // The delay outlives the title. If that has gone, the cache still starts, for the next visit.
    Time::delay(*Game::instace, kBannerDelay, [self = Ref<ParentsEntrance>(*this)] {
        try {
            self ? self->makeBanner() : MiniBanner::startCache();
        } catch (const std::runtime_error& noAddress) {
            trace(noAddress.what());
        }
    });
}

void ParentsEntrance::removeBanner() {
    if (banner_) banner_->dispose();
}

void ParentsEntrance::release() {
    released_ = true;
    leaveIfDone();
}

void ParentsEntrance::makeBanner() {
    banner_ = add<MiniBanner>([this] { showBanner(); });
    kidlock_.toFront();  // it may be open
}

void ParentsEntrance::showBanner() {
    // The banner calls back in its own time, and by then the player may be on the way to another
    // scene.
    if (Game::nextScene() != "first") return;
    banner_->show();
    const Vec2 screen = runtime().screenSize();
    const Vec2 size{banner_->banner_width, banner_->banner_height};
    // On a screen 480 high, a banner 50 high starts out of sight at 530 and rises to 420, which
    // leaves the margin of 10 below it.
    banner_->setPosition({screen.x - size.x - kBannerMargin, screen.y + size.y});
    tween(*banner_, 0.5).y(screen.y - size.y - kBannerMargin).ease(Ease::BackOut);
    onPointer(*banner_, *this, {.tap = [this] { onBannerCliked(); }});
}

void ParentsEntrance::onBannerCliked() {
    openKidLock([this] { showMoreApss(); });
    Game::edition().logEvent("MoreApps kidlock");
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

// Leaves the runtime stopped, because a page may follow; `closeKidLock` is the way that starts it
// again.
void ParentsEntrance::removeKidLock() {
    backKey_.cancel();
    kidlock_.hide();
}

void ParentsEntrance::closeKidLock() {
    removeKidLock();
    returnToGame();
}

void ParentsEntrance::showForParents() {
    FristScene::forParentsScene() = openPage("Grown-ups Stuff", "for_parents");
}

void ParentsEntrance::showMoreApss() {
    FristScene::moreAppsScene() = openPage("More From Tovarise", "more_apps");
}

WebPage& ParentsEntrance::openPage(const std::string& title, std::string_view setupKey) {
    removeKidLock();
    page_ = runtime().overlay().add<WebPage>(title, SetupProxy::getString(setupKey).value_or(""));
    page_->onClose = [this] { removeForParents(); };
    onBackKey(*page_, page_->onClose);
    // The pause takes a page away without closing it.
    page_->removed.listen(*this, [this] {
        // Cleared first, since `leaveIfDone` keeps the node for as long as `page_` is set.
        page_ = nullptr;
        leaveIfDone();
    });
    return *page_;
}

void ParentsEntrance::removeForParents() {
    page_->dispose();
    returnToGame();
}

void ParentsEntrance::returnToGame() {
    runtime().start();
    // The button belongs to the title, which may have gone in the meantime.
    if (playBut_) playBut_->resumePulse();
    FristScene::clicked() = false;
    leaveIfDone();
}

void ParentsEntrance::leaveIfDone() {
    if (released_ && !kidlock_.visible && !page_) dispose();
}

}  // namespace game
