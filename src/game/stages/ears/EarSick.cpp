/*
 * Builds an ear from a swelling, a pipette silhouette, wax and mushrooms under a plaster, and
 * keeps the progress of its treatment. Taking off the plaster lets the mushrooms grow; strokes
 * then lower dirtLevel_, and drops shrink the swelling. The drop that ends the redness tells the
 * table, but the stroke that ends the wax does not.
 */
#include "game/stages/ears/EarSick.h"

#include "game/core/Scene.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/stages/ears/Bandage.h"
#include "game/stages/ears/MushromTable.h"
#include "game/stages/ears/Mushroom2.h"

namespace game {

namespace {

struct Sprout {
    Pose pose;
    double grownScale;
};

constexpr Sprout kSprouts[] = {
    {.pose = {55.79, 73.86, -1.31, 0.5}, .grownScale = 1},
    {.pose = {58.11, 68.4, -2.59, 0.5}, .grownScale = 1.11},
    {.pose = {56.46, 68.4, -1.85, 0.5}, .grownScale = 1.45},
};

constexpr Vec2 kDropsPoint{49, 0};

/// The pipette leans the same way over both ears, so the mirrored ear undoes its mirroring.
Pose silhouettePose(EarSick::Side side) {
    return {.x = kDropsPoint.x,
            .y = kDropsPoint.y,
            .rotation = side == EarSick::Side::Left ? 0.4 : -0.4,
            .scale = 1.3,
            .alpha = 0.75,
            .anchor = Vec2{0.5, 1},
            .visible = false};
}

}  // namespace

EarSick::EarSick(Side side)
    : hit(add<HitArea>(Vec2{30, 51.88}, 45)),
      dropsHit(add<HitArea>(kDropsPoint, 50)),
      swelling_(add()),
      pipepeSiluet_(addImage("pipette/pipette_siluetas", silhouettePose(side))),
      wax_(addImage("ear_wax_bottom", {.x = 3, .y = 18})) {
    swelling_.addImage("big_ears");
    red_ = swelling_.addImage("big_ears_red");
    wax_.alpha = dirtLevel_ / 100.0;
    addMushroomsUnderPlaster();
}

void EarSick::addMushroomsUnderPlaster() {
    auto& plaster = setParams(add<Bandage>(), {.x = 17, .y = 76, .scaleX = -1});
    plaster.onRemove.once(*this, [] {
        Scene::child->stopHeadMove();
        Scene::child->face().newEmotion("syosena_nustebusi", 1.2);
    });
    for (const Sprout& sprout : kSprouts) {
        auto& mushroom = setParams(add<Mushroom2>(), sprout.pose);
        // The references outlive the loop: sprout lies in the static array, and mushroom is the
        // added node itself.
        plaster.onRemove.once(mushroom, [&mushroom, &sprout] { mushroom.grow(sprout.grownScale); });
    }
    // The mushrooms were added after the plaster and would otherwise be drawn over it.
    plaster.toFront();
}

void EarSick::clear() {
    if (isClear()) return;
    // The first stroke takes the alpha from 0.7 to 0.69. After 49 strokes the level is 21, which
    // counts as clear, and the remaining wax fades by itself.
    wax_.alpha = --dirtLevel_ / 100.0;
    if (isClear()) tween(wax_, 0.4).alpha(0);
}

void EarSick::healredness() {
    if (!rednessOn_) return;
    // From scale 1, three drops lead to 0.96, 0.92 and 0.88. The fourth finds the scale below 0.9
    // and ends the redness, which matches the four drops of one pipette filling.
    if (swelling_.scaleX >= 0.9) {
        tween(swelling_, 0.1)
            .position(swelling_.position() + Vec2{1.7, 2.25})
            .scale(swelling_.scaleX - 0.04);
        return;
    }
    // This has to come before check(), which asks rednessOn() of both ears.
    rednessOn_ = false;
    tween(swelling_, 0.7).position({8, 9}).scale(0.85);
    tween(*red_, 0.7).alpha(0);
    Scene::mushroomTable->check();
}

}  // namespace game
