/*
 * Draws the body of the splinters stage and hands its hurt places to the shared rules, so
 * Scene::splinterTable must be set before a body is built. Each Graze becomes a plaster place, a
 * dirt spot and a leaf at nearly the same point. At the end finalbody() has the rules fade the
 * marks.
 */
#include "game/stages/splinters/BodySplinters.h"

#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/stages/splinters/SplinterTable.h"

namespace game {

namespace {

/// A hurt place: a leaf lies on the dirt, and under the dirt it wants a plaster.
struct Graze {
    const char* dirt;
    Pose gall;
    int leafId;
    Pose leaf;
    Pose plaster;
};

constexpr Graze kGrazes[] = {
    {.dirt = "body_1",
     .gall = {-151.28, 102.99, 0, 0.44},
     .leafId = 9,
     .leaf = {-148.07, 108.27, -1.58, 0.73},
     .plaster = {-149.58, 104.32, 0.75, 0.22}},
    {.dirt = "body_2",
     .gall = {-97.3, 186.32, 0, 0.59},
     .leafId = 8,
     .leaf = {-96.51, 182.51, -0.64, 0.66},
     .plaster = {-99.94, 181.16, 2.34, 0.3}},
};

/// How far left of the dress the spray mask begins.
constexpr double kMaskOverhang = 20;

}  // namespace

BodySplinters::BodySplinters()
    : Body(Bare{}),
      stomacArea(add<HitArea>(Vec2{5, 234.38}, 49)),
      skin_(add<SprayZone>(*this, "body_onhand_hit")) {
    addPictures();
    addAilments();
    // Half the picture's width to the left, and 20 more: with a picture 200 wide the mask begins
    // at -120.
    skin_.x = -bodyImg->width() / 2 - kMaskOverhang;
}

void BodySplinters::addPictures() {
    const Vec2 shoulder = Setup::byCharacter<Vec2>({78.47, 58.24}, {78.47, 54.49}, {84.72, 54.24});
    // The order is the depth: the arms lie over the back of the dress and under the dress itself.
    addDressBack();
    addImage("handhalf", {-68.65, 47.41, 0.39, 0.67});
    addImage("handhalf2", {-171.8, 46.24, 0.61, 0.67});
    // The negative scaleX mirrors the picture for the other side.
    addImage("handhalf",
             {.x = shoulder.x, .y = shoulder.y, .rotation = -0.29, .scale = 0.67, .scaleX = -0.67});
    addDress();
}

void BodySplinters::addAilments() {
    SplinterRules& rules = Scene::splinterTable->rules;
    for (const Graze& graze : kGrazes) {
        rules.addPlasterPosition(*this, graze.plaster);
        // The spot goes to the rules, which count it, and to the spray zone as well.
        skin_.addGall(rules.addGall(*this, graze.dirt, graze.gall));
    }
    // A second loop, so that the leaves are added after the dirt and cover it.
    for (const Graze& graze : kGrazes) rules.addLeaf(*this, graze.leafId, graze.leaf);
}

void BodySplinters::finalbody() {
    Scene::splinterTable->rules.fadeMarks();
}

}  // namespace game
