/*
 * Builds a swab from a stick and two mirrored heads, each with a wax picture that starts
 * transparent. Soiling a head clears its flag and fades its wax in; movetozero changes only
 * placing and pad, so the soiling stays.
 */
#include "game/stages/ears/CottonDrag.h"

#include "game/core/util/Layout.h"

namespace game {

CottonDrag::CottonDrag() : CottonStick(kType, {.x = -50, .y = -70, .scaleX = 6.5, .scaleY = 13}) {
    dragSprite.addImage("cotton/cotton_stick", {.scaleX = 0.85, .anchor = kCenter});
    waxLeft_ = addHead(-1);
    waxRight_ = addHead(1);
}

/// `side` is -1 for the left head and 1 for its mirror image. Returns the head's wax.
Image& CottonDrag::addHead(double side) {
    // Side -1 gives x = -45 and scaleX 1, side 1 gives x = 45 and scaleX -1, so one picture serves
    // both ends.
    Node& head = setParams(dragSprite.add(), {.x = 45 * side, .scaleX = -side});
    head.addImage("cotton/cotton_stick_head", {.anchor = kCenter});
    return head.addImage("cotton/ear_wax",
                         {.y = -0.5, .scaleY = 1.05, .alpha = 0, .anchor = kCenter});
}

void CottonDrag::useStick(std::string_view side) {
    const bool left = side == "left";
    (left ? clear_l : clear_r) = false;
    tween(left ? *waxLeft_ : *waxRight_, 0.3).alpha(1);
}

void CottonDrag::movetozero() {
    tween(dragSprite, 0.5).position({}).rotation(0).alpha(1);
    touchPad.set({.x = -100, .y = -45, .scaleX = 12, .scaleY = 6});
}

}  // namespace game
