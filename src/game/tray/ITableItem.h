#pragma once

namespace game {

/// What the tool tray asks of an item that stands on it.
class ITableItem {
public:
    virtual ~ITableItem() = default;

    /// A finger has landed on it.
    virtual void touchBegin() = 0;
    /// That finger has lifted without pulling the tool out.
    virtual void touchEnd() = 0;
    /// Builds the pictures and the tool. Called once, before the item is given its place.
    virtual void makeGraphics() = 0;
    /// The tool has been pulled out.
    virtual void startDragState() = 0;
    /// The tool has been let go.
    virtual void stopDragState() = 0;
    /// The tool is about to be pulled out: time to show it and to pose it.
    virtual void setupDragItem() = 0;
};

}  // namespace game
