/*
 * A touch swells the plaster, tells the listeners of onRemove, swaps the picture and moves the
 * node from the ear to the table, where the bin is prepared. Letting go hands the inner node to
 * that bin.
 */
#include "game/stages/ears/Bandage.h"

#include "game/core/Scene.h"
#include "game/core/util/Layout.h"
#include "game/stages/ears/MushromTable.h"

namespace game {

Bandage::Bandage()
    : inner_(add()), picture_(inner_->addImage("bandage", {.x = -20, .y = 4, .anchor = kCenter})) {
    allowLift(*inner_);
}

void Bandage::onLift() {
    tween(*inner_, 0.3).scale(1.2).ease(Ease::BackOut);
    onRemove.dispatch();
    picture_->setTexture("bandage2");
    DisplayObjectUtil::changeParent(*this, *Scene::mushroomTable);
    Scene::mushroomTable->bin.prepare();
}

void Bandage::onRelease() {
    Scene::mushroomTable->bin.putInside(*inner_);
}

}  // namespace game
