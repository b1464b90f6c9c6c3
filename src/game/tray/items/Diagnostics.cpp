/*
 * Builds the diagnostic items. Each `makeGraphics` claims its room with `stand`, hands the picture
 * that moves to `raise`, and adds the tool that is dragged in its place. The rest of the behaviour
 * comes from `RaisedItem`.
 */
#include "game/tray/items/Diagnostics.h"

#include "engine/display/TextField.h"
#include "game/stages/cold/ThermometerDrag.h"
#include "game/tray/tools/TrayTools.h"

namespace game {

namespace {
constexpr std::uint32_t kReadingColour = 0x1F3A12;
}  // namespace

void Stethoscope::makeGraphics() {
    stand(40, 290);
    raise(addImage("stetoskop/stetoskop_2", {.anchor = kCenter}), {});
    addTool<StethoscopeDrag>({.centerOnTouch = true});
}

void Thermometer::makeGraphics() {
    stand(20, 70);
    addShadow("thermometer/shadow", {-30, 63});
    Image& body = addImage("thermometer/thermometer", {.y = 60, .anchor = Vec2{0.5, 0.9}});
    // The body is placed at y 60, and the same 60 goes in as the resting height, so that lowering
    // it brings it back to where it began.
    raise(body, standingAt(60, 20));

    // The reading is a child of the body, so it rises, shrinks and hides with it.
    auto& reading = body.add<TextField>("LCD", 20, "00.0 'C");
    reading.setBox({100, 30});
    reading.set({.x = 7, .y = 113, .rotation = -kPi / 2, .scale = 0.6, .alpha = 0.8});
    reading.tint = kReadingColour;
    addTool<ThermometerDrag>({.dragOfset = {-40, -10}});
}

void Otoscope::makeGraphics() {
    stand(0, 150);
    Image& lamp = addImage("otoscope/otoscope_table", {.anchor = kCenter});
    // The shadow is placed by the lamp's bounds, so the lamp has to be added first.
    addShadow("otoscope/shadow", {lamp.bounds().x, lamp.bounds().bottom() - 14});
    raise(lamp, {.returning = {.y = 100, .scale = 0.1},
                 .sound = "picup_cup",
                 .shadowSeconds = 0.3,
                 .clearsUsed = false});
    // `used` stays set from here on: with `clearsUsed` false, `touchBegin` does not reset it.
    addTool<OtoscopeDrag>({.scale = 1, .dragOfset = {0, -40}, .centerOnTouch = true}).used = true;
}

void Zoom::makeGraphics() {
    stand(50, 100);
    addShadow("zoom/shadow", {-46, -8});
    raise(addImage("zoom/lensToolbar", {.anchor = Vec2{0.46, 0.95}}), {.clearsUsed = false});
    addTool<ZoomDrag>({.scale = 1, .dragOfset = {-40, -40}, .centerOnTouch = true}).used = true;
}

}  // namespace game
