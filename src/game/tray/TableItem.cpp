#include "game/tray/TableItem.h"

#include "game/core/Time.h"
#include "game/core/particles/Particles.h"
#include "game/core/util/Layout.h"
#include "game/tray/Tablo.h"

namespace game {

void TableItem::touchBegin() {
    tween(*this, 0.2).scale(Tablo::items_scaleTouch).y(-20);
}

void TableItem::touchEnd() {
    tween(*this, 0.2).scale(Tablo::items_scale).y(0);
}

void TableItem::setupDragItem() {
    dragItem->stopTweens();  // it may still be fading
    dragItem->set({x, y, 0, grip.scale});
    // Untouchable, or it would hide the items from the finger once it has faded.
    dragItem->set({.alpha = 1, .visible = true, .touchable = false});
}

void TableItem::showParticle() {
    Emitter& sparkles = setParams(Particles::createTableParticle(*parent()), {x, y, 0, 1});
    sparkles.start();
    Time::delay(sparkles, 0.05, [&sparkles] { sparkles.stop(); });
}

}  // namespace game
