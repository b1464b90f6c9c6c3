#include "game/stages/cold/Sipping.h"

#include <utility>

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/patient/Child.h"

namespace game {

namespace {

constexpr std::string_view kLoop = "geria_arbata";
constexpr double kFadeSeconds = 0.3;

/// The end of the loop after its fade. It outlives the tool, which goes as soon as it is empty.
struct FadeOut {
    Handle end;
};

}  // namespace

bool Sipping::start() {
    if (std::exchange(drinking_, true)) return false;
    // The last sip may still be fading out.
    Time::clearDelay(perRun<FadeOut>().end);
    SoundManager::startLoop(kLoop);
    SoundManager::fadeVolume(kLoop, 1, 1, 0);
    return true;
}

bool Sipping::stop() {
    if (!std::exchange(drinking_, false)) return false;
    SoundManager::fadeVolume(kLoop, 1, 0, kFadeSeconds);
    perRun<FadeOut>().end =
        Time::delay(*Game::instace, kFadeSeconds, [] { SoundManager::stopLoop(kLoop); });
    if (Scene::child) Scene::child->face().newEmotion("adsidusta", 0.5);
    return true;
}

}  // namespace game
