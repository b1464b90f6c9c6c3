/*
 * Assembles the pictures of the tray's own tools and registers their drop rules. Tools with a long
 * hose keep a reference to the part that matters, so that `mustShow` can ask for that part alone.
 */
#include "game/tray/tools/TrayTools.h"

#include "game/core/util/Layout.h"
#include "game/table/ToolsBehavior.h"

namespace game {

namespace {

// Adds the light's colour to what lies beneath, so it can only brighten.
constexpr platform::Blend kAdditive{platform::BlendFactor::One, platform::BlendFactor::One};

// The fold registers one empty handler for each type listed. A new tool gets its rule only by
// joining the list in `enterTrayRules`.
template <class... Tools>
void ignoreDrops(ToolsBehavior& behavior) {
    (behavior.onDrop<Tools>([](Tools&) {}), ...);
}

/// The inhaler's hose and, in front of it, the mask.
Image& addHoseAndMask(Node& picture) {
    picture.addImage("inhalator/inha_tube", {.x = -4, .y = 70, .scaleX = 0.45});
    // The mask is returned because `mask_` is a reference and must be bound in the constructor's
    // initialiser list.
    return picture.addImage("inhalator/inhalator_mask", {.y = -120, .anchor = kTopCenter});
}

}  // namespace

void enterTrayRules(ToolsBehavior& behavior) {
    ignoreDrops<StethoscopeDrag, LemonDrag, ZoomDrag, InhalatorDrag, OtoscopeDrag>(behavior);
}

StethoscopeDrag::StethoscopeDrag()
    : TrayTool(kType), head_(dragSprite.addImage("stetoskop/stetoskop_head")) {
    // Centres the tool on the chest piece; the size of the whole sprite would take in the hose of
    // 900.
    dragSprite.set({.pivot = head_.size() / 2});
    dragSprite.addImage("stetoskop/stetoskop_tube", {47, 140}).setHeight(900);
}

std::vector<InSight> StethoscopeDrag::mustShow() const {
    return {mostOf(head_)};  // the hose may run out of the screen
}

LemonDrag::LemonDrag() : TrayTool(kType) {
    dragSprite.addImage("lemon/half_lemon", {.anchor = kCenter});
}

void LemonDrag::startDrag(Vec2) {
    dragSprite.y = 30;
    animate(0.3).y(0);
}

ZoomDrag::ZoomDrag() : TrayTool(kType) {
    dragSprite.addImage("zoom/lens", {.scale = 0.7, .anchor = kCenter});
}

InhalatorDrag::InhalatorDrag() : TrayTool(kType), mask_(addHoseAndMask(dragSprite)) {
    dragSprite.y = 80;
}

std::vector<InSight> InhalatorDrag::mustShow() const {
    return {mostOf(mask_)};  // the hose may run out of the screen
}

OtoscopeDrag::OtoscopeDrag() : TrayTool(kType) {
    addImage("otoscope/light", {.x = -26, .y = -95, .scale = 0.85, .alpha = 0.3}).blend = kAdditive;
    dragSprite.addImage("otoscope/otoscope_drag", {.scale = 0.7, .anchor = kCenter});
    // The light was added after the sprite and would otherwise lie over the lamp.
    dragSprite.toFront();
}

}  // namespace game
