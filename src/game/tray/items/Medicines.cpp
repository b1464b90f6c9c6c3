/*
 * Builds the medicines from layered pictures, of which one is given to `raise` and moves while the
 * others stay. The order of the `addImage` calls matters, since later pictures lie over earlier
 * ones. Items whose container stays behind keep the moving part hidden until a touch. `Eyedrops`
 * also resets its tool at the start of each drag.
 */
#include "game/tray/items/Medicines.h"

#include "game/stages/cold/NapkinDarg.h"
#include "game/stages/cold/SeawaterDrag.h"
#include "game/stages/cold/SpoonDrag.h"
#include "game/stages/ears/PipetteDrag.h"
#include "game/stages/honey/CreamDrag.h"
#include "game/tray/tools/EyedropsDrag.h"
#include "game/tray/tools/TrayTools.h"

namespace game {

namespace {
// Used both as the lowered and as the returning pose, so that the part fades out after a touch and
// does not reappear when the tool comes back.
constexpr Pose kUnseen{.alpha = 0};
}  // namespace

void Pipette::makeGraphics() {
    stand(50, 75);
    addImage("pipette/bottle_back", {-27, -80});
    // The pipette is added between the back and the front of the bottle, so it seems to slide out
    // of the neck, from y -85 up to -160.
    raise(addImage("pipette/pipette", {.x = 3, .y = -85, .anchor = kCenter}),
          {.touched = {.y = -85},
           .raised = {.y = -160, .scale = kRaisedScale},
           .lowered = {.y = -85, .scale = 1},
           .returning = {.y = -140, .scale = 0.1}});
    addImage("pipette/pipitte_bottle", {.anchor = kCenter});
    addTool<PipetteDrag>({.dragOfset = {-70, 70}, .centerOnTouch = true});
}

void Seawater::makeGraphics() {
    stand(20, 70);
    addShadow("seawater/shadow", {-60, 75});
    // `raise` takes a single node, so both halves of the spray are grouped in one.
    Node& spray = add();
    spray.addImage("seawater/seawater_top", {0, 23});
    spray.addImage("seawater/seawater_bottle", {0, 103});
    // The pivot is taken from the height of the group, so the images must be in it by now.
    spray.set({.y = 60, .pivot = Vec2{35, 0.9 * spray.height()}});
    raise(spray, standingAt(60, 20));
    addTool<SeawaterDrag>({.dragOfset = {0, -120}});
}

void Spoon::makeGraphics() {
    stand(40, 130);
    addShadow("drugs/shadow", {-80, 32});
    addImage("drugs/bottle", {.anchor = Vec2{0.5, 0.6}});
    Image& spoon = addImage("drugs/spoon", {.x = -20, .y = 80, .pivot = Vec2{50, 140}});
    // The liquid hangs on the spoon and therefore moves and hides with it.
    spoon.addImage("drugs/liquid/spoon_lic0001", {.x = 3, .y = 88, .scale = 1.3});
    raise(spoon, {.raised = {.y = 20, .scale = kRaisedScale},
                  .lowered = {.y = 80, .scale = 1},
                  .returning = {.scale = 0.1}});
    addTool<SpoonDrag>({.dragOfset = {-90, 50}});
}

void Eyedrops::makeGraphics() {
    stand(60, 50);
    addShadow("eyedrops/shadow", {-67, -18});
    raise(addImage("eyedrops/eyedrops", {.anchor = Vec2{0.5, 0.95}}),
          {.returning = {.y = 10, .scale = 0.1}, .sound = "powderPut"});
    tool_ = addTool<EyedropsDrag>({.dragOfset = {-70, 20}, .centerOnTouch = true});
}

// The tool is stood upright before the drag starts, because `startDrag` tips it over anew each
// time.
void Eyedrops::startDragState() {
    tool_->reset();
    RaisedItem::startDragState();
}

void Cream::makeGraphics() {
    stand(50, 120);
    addImage("cream/cream_tube", {.anchor = kCenter});
    // The dab starts invisible and deaf to touches. When the finger lands it appears at a tenth of
    // its size and grows to full size in the 0.2 seconds of `touchBegin`.
    raise(addImage("cream/cream",
                   {.x = 50, .y = -30, .alpha = 0, .anchor = kCenter, .touchable = false}),
          {.touched = {.scale = 0.1, .alpha = 1},
           .raised = {.scale = 1},
           .lowered = kUnseen,
           .returning = kUnseen,
           .sound = "powderPut"});
    addTool<CreamDrag>({.scale = 1, .dragOfset = {10, -30}});
}

void Napkin::makeGraphics() {
    stand(40, 180);
    addImage("napkin/napkin_box", {.anchor = kCenter});
    // Works like the cream's dab, but the tissue also moves from x 20 to 40 while it grows, as if
    // pulled out of the box.
    raise(addImage("napkin/napkin",
                   {.x = 40, .y = 5, .alpha = 0, .anchor = Vec2{0.7, 0.7}, .touchable = false}),
          {.touched = {.x = 20, .scale = 0.1, .alpha = 1},
           .raised = {.x = 40, .scale = 1.68},
           .lowered = kUnseen,
           .returning = kUnseen,
           .sound = "paimti servetele mix2"});
    addTool<NapkinDarg>({.scale = 0.84, .dragOfset = {0, -30}});
}

void Inhalator::makeGraphics() {
    stand(30, 310);
    // The mask is added before the device and so lies behind it. It returns at full size from y
    // 300, up to its place at -130.
    raise(addImage("inhalator/inhalator_tbl", {4, -130}),
          {.raised = {.x = -5, .y = -200, .scale = kRaisedScale},
           .lowered = {.y = -130, .scale = 1},
           .returning = {.y = 300, .scale = 1},
           .sound = "picup_stetoskope"});
    addImage("inhalator/inhalator", {.y = 80, .anchor = kCenter});
    addTool<InhalatorDrag>({.dragOfset = {0, -60}, .centerOnTouch = true});
}

}  // namespace game
