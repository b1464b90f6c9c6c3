#include "game/tray/Tablo.h"

#include "game/core/Game.h"
#include "game/core/util/Layout.h"
#include "game/tray/TrayLayout.h"
#include "game/tray/items/Items.h"

namespace game {

namespace {

/// The room left beside the shelf at either end of its scrolling.
constexpr double kItemsLeft = 50;
constexpr double kMaxOfset = kItemsLeft;

// How far a finger has to go before it scrolls, or pulls a tool out.
constexpr double kScrollTravel = 5;
constexpr double kPullTravel = 20;

/// What of a tool stays in sight while it is held: what the tool asks for, or else two thirds of
/// all that it paints, since it fades where it is let go.
std::vector<InSight> inSightOf(const DragItem& tool) {
    std::vector<InSight> parts = tool.mustShow();
    if (const InSight all = tool.mostOf(tool); parts.empty() && !all.box.empty()) {
        parts.push_back(all);
    }
    return parts;
}

}  // namespace

void Tablo::init(Table::ToolCallback pickup, Table::ToolCallback move, Table::ToolCallback drop) {
    onItemPickup_ = std::move(pickup);
    onIteMove_ = std::move(move);
    onItemDrop_ = std::move(drop);
    addImage("table", {.y = 10, .scaleY = 1.2}).setWidth(700);
    // A tool may grow or slide after it is taken, and must not escape that way either.
    runtime().frameClock.listen(*this, [this](double) {
        if (dragItem) dragItem->keepInSight(inSightOf(*dragItem));
    });

    auto& dish = setParams(add<PadForDiagnostics>(), {.scale = items_scale});
    auto& mat = setParams(add<PadForMedicine>(), {.y = 3, .scale = items_scale});
    puodeliai_ = {dish, mat};

    TrayLayout layout(dish, mat);
    for (const std::string& name : tools_) {
        TableItem* item = addItem(*this, name);
        if (!item) {
            trace("Tablo: no item for the tool " + name);
            continue;
        }
        item->makeGraphics();
        item->setScale(items_scale);
        layout.place(*item);
        item->onTouch(*this, [this, item](const Touch& touch) { onItemTouch(*item, touch); });
        puodeliai_.emplace_back(*item);
    }
    slideIn(layout.finish());
}

void Tablo::slideIn(double width) {
    const double spare = Game::gameSize.width - width;
    const bool allowMoving = spare <= 2 * kItemsLeft;
    minOfset_ = spare - kItemsLeft;
    itemsOffet_ = -width;
    placeEntries();

    tween(*this, 0.2 * static_cast<double>(tools_.size()) + 1)
        .value(itemsOffet_, allowMoving ? kMaxOfset : spare / 2)
        .delay(0.5)
        .ease(Ease::CubicInOut)
        .onUpdate([this] { placeEntries(); })
        .then([this, allowMoving] {
            itemsOffetDest_ = itemsOffet_;
            if (allowMoving) runtime().frameClock.listen(*this, [this](double) { scroll(); });
        });
}

void Tablo::scroll() {
    itemsOffetDest_ += speed_;
    speed_ *= 0.9;

    itemsOffet_ += (itemsOffetDest_ - itemsOffet_) * 0.1;
    if (std::abs(itemsOffetDest_ - itemsOffet_) < 0.5) itemsOffet_ = itemsOffetDest_;
    placeEntries();

    // Only the target is held back, so a flick past an end overshoots and springs back.
    if (itemsOffet_ > kMaxOfset) itemsOffetDest_ = kMaxOfset;
    if (itemsOffet_ < minOfset_) itemsOffetDest_ = minOfset_;
}

void Tablo::placeEntries() {
    for (const auto& entry : puodeliai_) entry->x = itemsOffet_ + entry->defPosition.x;
}

void Tablo::onItemTouch(TableItem& item, const Touch& touch) {
    // One finger at a time, or a second would leave the first one's item in the air.
    if (touch.phase == Phase::Began ? static_cast<bool>(tableItem_) : !tableItem_.is(item)) return;

    switch (touch.phase) {
        case Phase::Began: press(item, touch); break;
        case Phase::Moved: drag(item, touch); break;
        case Phase::Ended: release(item); break;
        case Phase::Stationary: break;
    }
}

void Tablo::press(TableItem& item, const Touch& touch) {
    tableItem_ = item;
    moveState_ = MoveState::Undecided;
    localPos_ = item.grip.centerOnTouch ? Vec2{} : touch.in(item)*items_scaleTouch;
    tabloPos_ = touch.in(*this);
    lastX_ = 0;
    item.touchBegin();
}

void Tablo::drag(TableItem& item, const Touch& touch) {
    const Vec2 travel = touch.in(*this) - tabloPos_;
    bool pulledOut = false;
    if (moveState_ != MoveState::PickedUp) {
        if (std::abs(travel.x) > kScrollTravel) moveState_ = MoveState::Scrolling;
        if (travel.y < -kPullTravel && item.dragItem) {
            pickUp(item);
            pulledOut = true;
        }
    }

    if (dragItem) {
        if (pulledOut) {
            dragItem->pickUpBy(touch, localPos_, inSightOf(*dragItem));
        } else {
            dragItem->followFinger(touch, localPos_, inSightOf(*dragItem));
        }
        onIteMove_(*dragItem);
    } else if (moveState_ == MoveState::Scrolling) {
        speed_ = travel.x - lastX_;
        lastX_ = travel.x;
    }
}

void Tablo::pickUp(TableItem& item) {
    moveState_ = MoveState::PickedUp;
    dragItem = item.dragItem;
    item.setupDragItem();
    dragItem->moveTo(*this);
    item.startDragState();
    // A tool poses round the finger, which its offset has moved away from the grab point.
    dragItem->startDrag(localPos_ - dragItem->dragOfset / dragItem->scaleX);
    onItemPickup_(*dragItem);
}

void Tablo::release(TableItem& item) {
    tableItem_ = nullptr;
    if (moveState_ != MoveState::PickedUp) return item.touchEnd();

    // The fade and the item's returning picture stand in for the tool's own way home.
    if (dragItem) {
        tween(*dragItem, 0.2).alpha(0);
        onItemDrop_(*dragItem);
    }
    dragItem = nullptr;
    item.stopDragState();
}

}  // namespace game
