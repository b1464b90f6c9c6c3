#pragma once

#include <string_view>

#include "game/core/Engine.h"
#include "game/core/SoundManager.h"

// What the title and the menu have in common.

namespace game {

inline constexpr std::string_view kMenuMusic = "Doctor_muzikike";
/// The sound of choosing a child or a treatment.
inline constexpr std::string_view kPickSound = "Herojaus_ligos_paspaudimas";

inline void startMenuMusic() {
    SoundManager::startLoop(kMenuMusic, 1, "muzic");
}

inline void addMenuBackground(Node& scene) {
    scene.addImage("background_first", {.y = -30, .scale = 1.2});
}

/// Shrinks a picture to nine tenths of `scale` as a finger lands, and restores it as it lifts.
inline void answerPress(Node& picture, const Touch& touch, double scale) {
    if (touch.phase == Phase::Began) picture.tween(picture, 0.1).scale(0.9 * scale);
    if (touch.phase == Phase::Ended) picture.tween(picture, 0.1).scale(scale);
}

}  // namespace game
