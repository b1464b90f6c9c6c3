#include "game/core/Preloader.h"

#include "engine/display/Quad.h"
#include "game/core/Game.h"
#include "game/core/SoundManager.h"

namespace game {

namespace {
constexpr Rect kSheet{0, 0, 768, 1053};
constexpr double kBleed = 1000;
constexpr std::string_view kMarch = "Bakterijos_preload_long";
constexpr double kMarchLevel = 0.3;
/// The march belongs to the switch, not to the scene that is leaving, so that a stage stopping its
/// sounds on the way out leaves it to play and fade.
constexpr std::string_view kMarchGroup = "loading";

void playMarch() {
    SoundManager::playSound(kMarch, kMarchLevel, 0, false, kMarchGroup);
}
}  // namespace

Preloader::Preloader() : germs_(addGerms()) {
    set({.scale = 0.54, .pivot = kSheet.center()});
    germs_.looped.listen(*this, [] { playMarch(); });
}

Armature& Preloader::addGerms() {
    add<Quad>(kSheet.grown(kBleed), 0xFFFFFF);
    auto& germs = add<Armature>(Game::factory(), "Preloader_small");
    germs.set({.x = 384, .y = 800, .scale = 0.7});
    return germs;
}

void Preloader::start() {
    germs_.play("loop");
    playMarch();
    SoundManager::fadeVolume(kMarch, 0, kMarchLevel, 1);
}

void Preloader::stop() {
    germs_.stop();
    SoundManager::fadeVolume(kMarch, kMarchLevel, 0, 0.5);
}

}  // namespace game
