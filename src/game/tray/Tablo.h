#pragma once

#include <string>

#include "game/table/Table.h"
#include "game/tray/Pad.h"

namespace game {

/// The tool tray: a shelf of items that a sideways drag scrolls, and from which an upward drag
/// pulls an item's tool. It is a second way of handing out tools, which no scene uses at present.
class Tablo : public Node {
public:
    static constexpr double items_scale = 0.5;
    static constexpr double items_scaleTouch = 0.7;

    /// The names of the items: the diagnostics first, then the medicines, then the rest.
    explicit Tablo(std::vector<std::string> tools) : tools_(std::move(tools)) {}

    /// Builds the shelf and slides it in. The callbacks are those of a stage's table.
    void init(Table::ToolCallback pickup, Table::ToolCallback move, Table::ToolCallback drop);

    double itemsOffet() const { return itemsOffet_; }
    /// The diagnostics pad, the medicine pad, and then the items.
    const std::vector<Ref<TableItem>>& puodeliai() const { return puodeliai_; }

    Ref<DragItem> dragItem;  ///< the tool in hand

private:
    enum class MoveState { Undecided, PickedUp, Scrolling };

    void slideIn(double width);
    void scroll();
    void placeEntries();

    void onItemTouch(TableItem& item, const Touch& touch);
    void press(TableItem& item, const Touch& touch);
    void drag(TableItem& item, const Touch& touch);
    void pickUp(TableItem& item);
    void release(TableItem& item);

    std::vector<std::string> tools_;
    std::vector<Ref<TableItem>> puodeliai_;
    Table::ToolCallback onItemPickup_;
    Table::ToolCallback onIteMove_;
    Table::ToolCallback onItemDrop_;

    double itemsOffet_ = 0;
    double itemsOffetDest_ = 0;
    double minOfset_ = 0;
    double speed_ = 0;

    Ref<TableItem> tableItem_;  ///< the item under the finger
    MoveState moveState_ = MoveState::Undecided;
    Vec2 localPos_;     ///< where the item was grabbed
    Vec2 tabloPos_;     ///< where the finger landed on the tray
    double lastX_ = 0;  ///< its sideways travel at the move before
};

}  // namespace game
