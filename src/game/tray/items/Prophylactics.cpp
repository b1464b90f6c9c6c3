/*
 * Builds the cup and the lemon. The cup ties its steam to the item's states: a touch stops it, and
 * the end of the touch or of the drag starts it again.
 */
#include "game/tray/items/Prophylactics.h"

#include "game/core/particles/ParticleKinds.h"
#include "game/core/particles/ParticleSystem.h"
#include "game/stages/cold/CupDrag.h"
#include "game/tray/tools/TrayTools.h"

namespace game {

void Cup::makeGraphics() {
    stand(50, 100);
    addShadow("cup/shadow", {-30, -18});
    // Back, tea and front form one node so that they rise together; its size is read for the pivot
    // only after they are added.
    Node& cup = add();
    cup.addImage("cup/back", {-1, -18});
    cup.addImage("cup/tea", {14, 10});
    cup.addImage("cup/cup");
    cup.set({.pivot = Vec2{cup.width() / 2, 0.8 * cup.height()}});
    raise(cup, {.returning = {.y = 20, .scale = 0.1}, .sound = "picup_cup"});
    tool_ = addTool<CupDrag>({.dragOfset = {-40, -70}});

    // The steam belongs to the item and not to the cup's node, so hiding the cup would not hide
    // it. `startDragState` relies on `touchBegin` having stopped it.
    steam_ = ParticleSystem::addTo<SmokeParticle>(*this, 0.7);
    steam_->set({.y = -110, .touchable = false});
    steam_->start();
}

void Cup::touchBegin() {
    RaisedItem::touchBegin();
    steam_->stop();
}

void Cup::touchEnd() {
    RaisedItem::touchEnd();
    steam_->start();
}

void Cup::startDragState() {
    tool_->reset();
    RaisedItem::startDragState();
}

void Cup::stopDragState() {
    RaisedItem::stopDragState();
    steam_->start();
}

void Lemon::makeGraphics() {
    stand(40, 170);
    addImage("lemon/lemon", {.x = -30, .anchor = kCenter});
    raise(addImage("lemon/half_lemon", {.x = 50, .y = 45, .anchor = Vec2{0.5, 0.9}}),
          standingAt(45, 15, "powderPut"));
    addTool<LemonDrag>({.dragOfset = {0, -30}, .centerOnTouch = true});
}

}  // namespace game
