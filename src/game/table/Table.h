#pragma once

#include <functional>

#include "game/table/Bin.h"
#include "game/table/DragItem.h"
#include "game/table/Drugsbox.h"

namespace game {

class Child;

/// The doctor's table in front of the patient, with its bag and its bin. It lets the player hold
/// one tool at a time. Each stage derives a table of its own, which runs that stage's script.
class Table : public Node {
public:
    using ToolCallback = std::function<void(DragItem&)>;

    /// The scale at which tools lie on the table.
    static constexpr double items_scale = 0.5;
    /// How far above the bottom of the screen the stage host puts the table, once it is created.
    static constexpr double kAboveBottom = 20;

    Table();

    // The stage host calls these once each, in this order.

    /// Places the patient and sets it going.
    virtual void setupChild(Child& child);
    /// Starts the stage's script.
    virtual void create() {}
    void init(ToolCallback pickup, ToolCallback move, ToolCallback drop);
    /// Shows the whole, healed child while the table sinks out of sight.
    void finalZoom();

    /// Moves the stage on. A request for the state it is in does nothing.
    void setState(int id);
    int state() const { return id_; }

    /// Puts a tool, which is on this table already, at its home and lets the player drag it.
    void setupDragItem(DragItem& tool, Vec2 home, DragItem::Callbacks callbacks = {});
    /// The player can drag the tool no more. If it is in hand, it stops working and stays where it
    /// is, with neither its `stopDrag` nor the stage's callback.
    void stopDragItem(DragItem& tool);

    Image& panel;
    Bin& bin;
    Ref<DragItem> dragItem;  ///< the tool in hand, unless that is one of many

protected:
    virtual void enterState(int /*id*/) {}

    /// Slides the bag in, now or after a delay. `bringOut` runs when the player has opened it.
    void showBox(std::function<void()> bringOut);
    void showBox(double delay, std::function<void()> bringOut);

    /// Places and scales the patient, and the room the other way, so that the room stays put.
    static void placeChild(Child& child, Vec2 position, double scale);

    Drugsbox& doctorBox;
    ToolCallback onItemPickup;
    ToolCallback onIteMove;
    ToolCallback onItemDrop;
    /// If set, it hears of every finger on the tool in hand, not just the one that holds it.
    std::function<void(const TouchEvent&)> multiTouchHanler;

private:
    void onToolTouch(DragItem& tool, const TouchEvent& event);
    void pickUp(DragItem& tool, const Touch& touch);
    void drag(DragItem& tool, const Touch& touch);
    void drop(DragItem& tool);
    void letGo(DragItem& tool);

    int id_ = 0;
};

}  // namespace game
