/*
 * Boots the game and answers its moves to and from the background. The constructor puts up the
 * splash and asks for the setup file; whether or not that succeeds, the services start first and
 * the game after them. The splash stays until the game calls back. From then on the runtime's
 * signals lead to `activate` and `deactivate`, and the "target" setting chooses between pausing,
 * stopping and exiting.
 */
#include "app/Main.h"

#include "app/splash/PreloaderMc.h"
#include "engine/assets/AssetManager.h"
#include "game/core/Constants.h"
#include "game/core/Game.h"
#include "game/core/SetupProxy.h"
#include "game/core/SoundManager.h"
#include "game/core/util/Layout.h"
#include "game/menu/FristScene.h"
#include "game/menu/HomeScene.h"
#include "game/parents/Log.h"
#include "game/parents/Pause.h"
#include "game/parents/page/WebPage.h"
#include "game/parents/promotion/WebProxy.h"
#include "game/parents/push/PushNotificationsParse.h"
#include "game/stages/Stages.h"
#include "game/table/ChildScene.h"

namespace game {

namespace {

constexpr double kGameFrameRate = 60;
constexpr Rect kLogArea{40, 0, 600, 500};

SceneMakers sceneMakers() {
    return {
        .title = [](Node& root) -> Node& { return root.add<FristScene>(); },
        .menu = [](Node& root, bool choice) -> Node& { return root.add<HomeScene>(choice); },
        .stage = [](Node& root, std::string_view id) -> Node& {
            // The result is dereferenced untested, so the id must be one for which `knowsStage` is
            // true.
            return root.add<ChildScene>(*findStage(id));
        },
        .knowsStage = [](std::string_view id) { return findStage(id) != nullptr; },
    };
}

}  // namespace

Main::Main(Runtime& runtime, Edition& edition) : runtime_(runtime), edition_(edition) {
    showSplash();
    // Both outcomes of the setup run this same function. It tests its Ref first, so an answer that
    // finds the Ref empty starts nothing.
    const auto goOn = [self = Ref<Main>(*this)] {
        if (!self) return;
        self->startServices();
        self->startGame();
    };
    SetupProxy::init("setup.xml", goOn, [goOn](const std::string& fault) {
        trace("fail " + fault);
        trace("starting with no settings");
        goOn();
    });
    SetupProxy::setAlternativeXml("test/setup.xml");
}

Main::~Main() {
    // The runtime's display trees own these nodes and outlive this object in `launch`. Disposing
    // them here matters because Pause holds a callback with a bare `this`. Either Ref is empty if
    // its node was never made.
    if (game_) game_->dispose();
    if (pause_) pause_->dispose();
}

void Main::showSplash() {
    runtime_.assets().loadNow("assets/textures/1x/shell");
    // The splash counts its own frames at 40 a second, so the runtime matches it until
    // `removeSplash` sets 60.
    runtime_.setFrameRate(PreloaderMc::kFrameRate);
    splash_ = runtime_.overlay().add<PreloaderMc>();
    splash_->setScale(DisplayUtils::fitIntoRect(PreloaderMc::kSize, runtime_.screenSize()));
    splash_->setPosition(runtime_.screenSize() / 2);
}

void Main::removeSplash() {
    splash_->dispose();
    runtime_.assets().removeAtlas("splash");
    runtime_.setFrameRate(kGameFrameRate);
}

void Main::startServices() {
    Log::init(runtime_.overlay(), kLogArea);
    Log::setVisible(false);
    WebProxy::settings() = {.webcontentUrl = SetupProxy::getString("minibanner").value_or(""),
                            .allwaysUpdate = true,
                            .loger = trace};
    PushNotificationsParse::init(SetupProxy::getString("device"),
                                 SetupProxy::getString("parse_appid"),
                                 SetupProxy::getString("parse_restapikey"));
    // This comes after the setup has been read, since PromotionEdition takes its key from the
    // settings here.
    edition_.startSession();
}

void Main::startGame() {
    runtime_.activated.listen(*this, [this] { activate(); });
    runtime_.deactivated.listen(*this, [this] { deactivate(); });
    // Set before the Game is added, so that whatever it builds can read the final scale.
    Constants::stageScale = ScreenUtil::zoomStretch({Constants::GameWidth, Constants::GameHeight},
                                                    runtime_.screenSize());
    game_ = runtime_.stage().add<Game>(edition_, sceneMakers());
    game_->start([this] { removeSplash(); });
    runtime_.start();
    WebProxy::update();
}

void Main::activate() {
    // Once a Pause exists, coming back changes nothing here: the clocks stay stopped and the sound
    // muted until the Pause calls `resume`.
    if (pause_) return;
    resume();
    Game::resumeMuzic();
}

void Main::deactivate() {
    const auto target = SetupProxy::getString("target");
    Log::print("------", target);
    // With "amazon" the picture stays on under the Pause. Other targets suspend drawing as well,
    // and with "google" or no target the game also exits.
    if (target == "amazon") return pause();
    runtime_.stop(true);
    if (!target || target == "google") runtime_.exit();
}

void Main::pause() {
    if (!pause_) pause_ = runtime_.overlay().add<Pause>([this] { resume(); });
    // Drawing goes on, unlike in `deactivate`, because the Pause has to be seen.
    runtime_.stop();
    pause_->show();
    pause_->center();
    SoundManager::setMute(true);
    for (const Ref<WebPage>& page : {FristScene::forParentsScene(), FristScene::moreAppsScene()}) {
        if (page) page->dispose();
    }
    FristScene::clicked() = false;
}

void Main::resume() {
    // There is no Pause yet when `activate` calls this.
    if (pause_) pause_->hide();
    FristScene::clicked() = false;
    runtime_.start();
    SoundManager::setMute(false);
}

}  // namespace game
