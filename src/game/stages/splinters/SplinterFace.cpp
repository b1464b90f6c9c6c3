/*
 * Puts a helmet with twigs on the head, and a dirt spot with its plaster place among the face's
 * items. The helmet and the spray mask are carried by the skull. The spot and the place are
 * registered with the shared rules, so the table must exist first.
 */
#include "game/stages/splinters/SplinterFace.h"

#include "game/core/Scene.h"
#include "game/core/util/DragUtil.h"
#include "game/stages/splinters/Leaf.h"
#include "game/stages/splinters/SplinterTable.h"

namespace game {

namespace {

constexpr Pose kTwigs[] = {
    {-154.5, 185.24, 0.02},
    {-134.31, 207.78, -0.76},
    {145.57, 223.45, -2.42},
    {149.72, 23.35, 2.46},
};

/// The mask has two pixels to the unit.
constexpr double kMaskScale = 0.5;

}  // namespace

SplinterFace::SplinterFace() : skin_(add<SprayZone>(*this, "face")) {
    addHelmet();
    initGals();
}

void SplinterFace::addHelmet() {
    plaukaiTop.alpha = 0;
    Node& helmet = add();
    for (const Pose& pose : kTwigs) helmet.add<Stick>().set(pose);
    // Added after the twigs, so it covers their ends; not touchable, so that it does not take the
    // touches meant for them.
    Image& shell = helmet.addImage("helmet", {.y = -14, .scale = 0.95, .touchable = false});
    shell.pivotX = shell.size().x / 2 - 5;
    carry(helmet, kSkull, kSkullRest - Vec2{0, 266});
}

void SplinterFace::initGals() {
    SplinterRules& rules = Scene::splinterTable->rules;
    Gall& gall = rules.addGall(faceItemsHolder, "head_1", {30.48, 92.35, 0, 0.57});
    gall.set({.pivot = gall.localBounds().size() / 2});
    DragUtil::initDrag(gall);
    DragUtil::initDrag(rules.addPlasterPosition(faceItemsHolder, {1.21, 80.47, 1.55, 0.37}));
    faceItemsHolder.toFront();
    // Raised after the items, so that the mouth stays above them.
    mouth.toFront();

    skin_.addGall(gall);
    skin_.ticklish = true;
    skin_.setScale(kMaskScale);
    // At half scale a mask 600 wide covers 300 units, so it starts 150 to the left of the skull's
    // rest point.
    carry(skin_, kSkull, kSkullRest - Vec2{skin_.size().x * kMaskScale / 2, 190});
}

}  // namespace game
