/*
 * Ties two tools to the sick ears: moving a cotton stick over an ear wipes its wax, and dropping
 * the pipette on the ear that shows its silhouette seats it there for dripping.
 */
#include "game/stages/ears/EarRules.h"

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/patient/Child.h"
#include "game/stages/ears/CottonDrag2.h"
#include "game/stages/ears/EarsFace.h"
#include "game/stages/ears/PipetteDrag.h"
#include "game/table/Table.h"
#include "game/table/ToolsBehavior.h"

namespace game {

namespace {

void wipe(CottonDrag2& stick) {
    auto& face = Scene::child->face<EarsFace>();
    for (EarSick* ear : face.sickEars()) {
        if (!ear->hit.globalHit(stick.tip())) continue;
        SoundManager::playSound("G_Valo_ausi_i_apacia", 1, 0, true);
        face.newEmotion("eValoAusis", 1);
        // The ear is asked first, so a clean ear uses up none of the stick's strokes, and a full
        // stick takes no wax off the ear.
        if (!ear->isClear() && stick.addDirt()) ear->clear();
    }
}

void seat(PipetteDrag& pipette, EarSick& ear) {
    Table& table = *pipette.table;
    table.stopDragItem(pipette);
    // The pipette keeps this callback until the next makeDrops, so the ear has to live at least
    // that long.
    pipette.makeDrops([&ear] { ear.healredness(); });
    const Vec2 tipGoal = ear.dropsHit.convert({}, table) + Vec2{0, 10};
    // A position places the node's origin, so hitPoint at the current scale is subtracted to bring
    // that point to the goal instead.
    pipette.tween(pipette, 0.4).position(tipGoal - pipette.hitPoint * pipette.scaleX);
    pipette.initDrops();
}

void releasePipette(PipetteDrag& pipette) {
    auto& face = Scene::child->face<EarsFace>();
    for (EarSick* ear : face.sickEars()) {
        // Only an ear with its silhouette showing accepts the pipette, which keeps the treatment
        // to one ear at a time.
        if (!ear->isSiluetOn() || !ear->dropsHit.globalHit(pipette.tip())) continue;
        face.newEmotion(Emotions::NEAUTRAL);
        face.hideSiluets();
        return seat(pipette, *ear);
    }
}

}  // namespace

void addEarRules(ToolsBehavior& behavior) {
    behavior.onMove<CottonDrag2>(wipe);
    behavior.onDrop<PipetteDrag>(releasePipette);
}

}  // namespace game
