/*
 * Takes a tool through one hold and gives the stages their common services: states, the bag and
 * the placing of the patient. Touches on a tool that was set up arrive in onToolTouch(), which
 * passes them by phase to pickUp(), drag() and drop(). The tool's localPos_ marks it as held,
 * dragItem keeps other tools out, and letGo() clears both. The callbacks given to init() are
 * called unchecked, so init() must come before the first touch.
 */
#include "game/table/Table.h"

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/patient/CursorMovement.h"

namespace game {

namespace {

constexpr Vec2 kChildPosition = Game::center - Vec2{0, 40};

/// The pose in which the room, a part of the patient, stays where it is on the screen.
Pose roomBehind(Vec2 child, double scale) {
    // Undoes the child's own placing. With the child 40 above the centre at scale 0.5, the offset
    // is 40 / 0.5 = 80 and the scale 2; on the screen 80 * 0.5 = 40 leads back to the centre, at
    // full size.
    const Vec2 offset = (Game::center - child) / scale;
    return {.x = offset.x, .y = offset.y, .scale = 1 / scale};
}

}  // namespace

Table::Table()
    : panel(addImage("table", {.y = -40, .scale = 0.6, .anchor = kTopCenter})),
      bin(setParams(add<Bin>(), {-131.87, -54.84, -0.01, 0.51})),
      doctorBox(add<Drugsbox>()) {}

void Table::setupChild(Child& child) {
    placeChild(child, kChildPosition, 0.5);
}

void Table::placeChild(Child& child, Vec2 position, double scale) {
    child.set({.x = position.x, .y = position.y, .scale = scale});
    child.background.set(roomBehind(position, scale));
}

void Table::init(ToolCallback pickup, ToolCallback move, ToolCallback drop) {
    onItemPickup = std::move(pickup);
    onIteMove = std::move(move);
    onItemDrop = std::move(drop);
}

void Table::finalZoom() {
    constexpr double kScale = 0.6;
    tween(*Scene::child, 0.5).position(kChildPosition).scale(kScale);
    tween(Scene::child->background, 0.5).to(roomBehind(kChildPosition, kScale));
    tween(*this, 1).y(y + 200);
}

void Table::setState(int id) {
    // The state starts at 0, so asking a new table for state 0 never reaches enterState().
    if (id == id_) return;
    // Stored before entering, so that enterState() already sees the new state and may itself move
    // on to another.
    id_ = id;
    enterState(id);
}

void Table::showBox(std::function<void()> bringOut) {
    // Registered for one opening only; each later visit of the bag brings its own function.
    doctorBox.onComplete.once(*this, std::move(bringOut));
    doctorBox.slideIn();
}

void Table::showBox(double delay, std::function<void()> bringOut) {
    Time::delay(*this, delay, [this, bringOut = std::move(bringOut)] { showBox(bringOut); });
}

void Table::setupDragItem(DragItem& tool, Vec2 home, DragItem::Callbacks callbacks) {
    tool.defaultPosition = home;
    tool.setPosition(home);
    tool.callbacks = std::move(callbacks);
    tool.table = *this;
    // A tool may be set up again, for a new home or new callbacks; the old listener goes so that
    // each touch is handled once.
    tool.tableTouches_.cancel();
    tool.tableTouches_ = tool.touched.listen(
        *this, [this, &tool](const TouchEvent& event) { onToolTouch(tool, event); });
}

void Table::stopDragItem(DragItem& tool) {
    tool.tableTouches_.cancel();
    if (!tool.inHand()) return;
    // No release will come to undo what the pick-up began.
    letGo(tool);
    tool.stopUsig();
    CursorMovement::resume();
}

void Table::onToolTouch(DragItem& tool, const TouchEvent& event) {
    const Touch& touch = event.touches.front();
    // A new finger is refused while dragItem is set; any other phase is refused unless this very
    // tool is in hand. So with one tool held, a finger that lands on a second is ignored, and so
    // are its later moves and its release.
    if (touch.phase == Phase::Began ? static_cast<bool>(dragItem) : !tool.inHand()) return;

    switch (touch.phase) {
        case Phase::Began: pickUp(tool, touch); break;
        case Phase::Moved: drag(tool, touch); break;
        case Phase::Ended: drop(tool); break;
        case Phase::Stationary: break;
    }
    // A copy, since the handler may switch itself off.
    if (const auto handler = multiTouchHanler) handler(event);
}

void Table::pickUp(DragItem& tool, const Touch& touch) {
    const Vec2 grabbed = touch.in(tool);
    tool.localPos_ = grabbed;
    // A tool that is one of many leaves dragItem empty, which lets other fingers pick up more.
    if (!tool.oneOfMany) dragItem = tool;
    tool.toFront();
    tool.startDrag(grabbed);
    if (tool.callbacks.onStartDrag) tool.callbacks.onStartDrag();
    // Follows the start handlers, so that mustShow() is asked of the tool as they left it. It may
    // shift the stored grip, which drag() then goes on using.
    tool.pickUpBy(touch, *tool.localPos_, tool.mustShow());
    // What it must show stays in sight while it grows or moves by itself, too.
    tool.keepingInSight_ = runtime().frameClock.listen(tool, [&tool](double) {
        if (tool.inHand()) tool.keepInSight(tool.mustShow());
    });
    onItemPickup(tool);
}

void Table::drag(DragItem& tool, const Touch& touch) {
    tool.followFinger(touch, *tool.localPos_, tool.mustShow());
    onIteMove(tool);
    // Asked again, since the move rule may have ended the hold through stopDragItem().
    if (tool.inHand() && tool.callbacks.onMoveDrag) tool.callbacks.onMoveDrag();
}

void Table::drop(DragItem& tool) {
    // Runs while the tool still counts as held: a rule that calls stopDragItem() clears the hold,
    // and the check below then skips the tool's own way home.
    onItemDrop(tool);
    if (!tool.inHand()) return;  // a part of the patient has taken it
    letGo(tool);
    tool.stopDrag();
    // A copy, since the stage may set the tool up anew.
    if (const auto onStopDrag = tool.callbacks.onStopDrag) onStopDrag();
}

void Table::letGo(DragItem& tool) {
    tool.localPos_.reset();
    tool.keepingInSight_.cancel();
    // The tool let go may be one of many while dragItem holds another, which must stay held.
    if (dragItem.is(tool)) dragItem = nullptr;
}

}  // namespace game
