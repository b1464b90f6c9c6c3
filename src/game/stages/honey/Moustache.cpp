/*
 * Each clear() takes a little off the honey's alpha; below the limit the rest fades by itself and
 * the table is told.
 */
#include "game/stages/honey/Moustache.h"

#include "game/core/Scene.h"
#include "game/stages/honey/HoneyTable.h"

namespace game {

namespace {
constexpr double kWipe = 0.04;
constexpr double kGoneBelow = 0.4;
}  // namespace

Moustache::Moustache() : honey_(addImage("medaus_usai")) {}

void Moustache::clear() {
    if (cleared_) return;
    // From an alpha of 1, this takes about 15 wipes.
    honey_.alpha -= kWipe;
    if (honey_.alpha >= kGoneBelow) return;
    // Set before check(), which reads it.
    cleared_ = true;
    tween(honey_, 0.3).alpha(0);
    Scene::honeyTable->check();
}

}  // namespace game
