#pragma once

#include "game/table/DragItem.h"
#include "game/tray/ITableItem.h"

namespace game {

/// The groups in which items stand on the tray.
namespace ItemClass {
inline constexpr std::string_view DIAGNOSTIKS = "diagnostiks";
inline constexpr std::string_view MEDICNE = "medicne";
inline constexpr std::string_view PROPHYLACTIC = "prophylactic";
}  // namespace ItemClass

/// Something that stands on the tool tray and scrolls with it. As a rule it hands out a tool.
class TableItem : public Node, public ITableItem {
public:
    /// How the tool sits in the hand.
    struct Grip {
        double scale = 0.7;
        Vec2 dragOfset;
        bool centerOnTouch = false;  ///< wherever the item was grabbed, the tool is at the finger
    };

    explicit TableItem(std::string_view items_class = {}) : items_class(items_class) {}

    void touchBegin() override;
    void touchEnd() override;
    void makeGraphics() override {}
    void startDragState() override {}
    void stopDragState() override {}
    void setupDragItem() override;

    const std::string_view items_class;
    double tableWidht = 50;  ///< the room it claims, in its own units
    Vec2 defPosition;        ///< its place, counted from the tray's scroll offset
    Ref<DragItem> dragItem;
    Grip grip;

protected:
    /// Makes the tool, which waits unseen in the item until it is first pulled out.
    template <std::derived_from<DragItem> Tool>
    Tool& addTool(const Grip& how) {
        Tool& tool = add<Tool>();
        tool.set({.scale = how.scale, .visible = false});
        tool.dragOfset = how.dragOfset;
        dragItem = tool;
        grip = how;
        return tool;
    }

    /// A short burst of sparkles where the item stands.
    void showParticle();
};

}  // namespace game
