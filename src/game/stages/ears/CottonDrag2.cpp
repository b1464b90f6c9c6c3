/*
 * Lays a dirty picture over the clean one and makes it more opaque with each stroke taken up.
 */
#include "game/stages/ears/CottonDrag2.h"

#include "game/core/SoundManager.h"
#include "game/table/Table.h"

namespace game {

namespace {
constexpr Pose kPicture{.scale = 0.6, .anchor = kCenter};
}  // namespace

CottonDrag2::CottonDrag2() : CottonStick(kType, {.x = -100, .y = -60, .scale = 13}) {
    dragSprite.addImage("vatele", kPicture);
    dirty_ = dragSprite.addImage("vatele_dirty", kPicture);
    dirty_->alpha = 0;
}

void CottonDrag2::startDrag(Vec2 touchPoint) {
    SoundManager::playSound("Dezute_paemimas");
    CottonStick::startDrag(touchPoint);
}

bool CottonDrag2::addDirt() {
    if (!ready()) return false;
    // The count rises first, so the first stroke gives 1 / 50 = 0.02 and the fiftieth exactly 1.
    // Without the cast the integer division would give 0 until then.
    dirty_->alpha = static_cast<double>(++strokes_) / kCapacity;
    if (!ready() && table) table->bin.prepare();
    return true;
}

}  // namespace game
