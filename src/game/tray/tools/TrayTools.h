#pragma once

#include "game/table/DragItem.h"

namespace game {

class ToolsBehavior;

/// Enters the rules for the tray's own tools: letting go of one does not even rest the face.
void enterTrayRules(ToolsBehavior& behavior);

/// A tool that only the tray hands out, and that is only a picture under the finger.
class TrayTool : public DragItem {
public:
    void startDrag(Vec2) override {}
    void stopDrag() override {}

protected:
    explicit TrayTool(std::string_view type) : DragItem(type) { touchable = false; }
};

/// The stethoscope's chest piece, on a hose that runs out of the screen.
class StethoscopeDrag : public TrayTool {
public:
    static constexpr std::string_view kType = ItemsType::STETOSCOP;
    StethoscopeDrag();
    std::vector<InSight> mustShow() const override;

private:
    const Image& head_;
};

/// Half a lemon.
class LemonDrag : public TrayTool {
public:
    static constexpr std::string_view kType = ItemsType::LEMON;
    LemonDrag();
    void startDrag(Vec2) override;
};

/// The magnifying glass.
class ZoomDrag : public TrayTool {
public:
    static constexpr std::string_view kType = ItemsType::ZOOM;
    ZoomDrag();
};

/// The inhaler's mask on its hose.
class InhalatorDrag : public TrayTool {
public:
    static constexpr std::string_view kType = ItemsType::INHALATOR;
    InhalatorDrag();
    std::vector<InSight> mustShow() const override;

private:
    const Image& mask_;
};

/// The ear lamp, switched on.
class OtoscopeDrag : public TrayTool {
public:
    static constexpr std::string_view kType = ItemsType::OTOSCOPE;
    OtoscopeDrag();
};

}  // namespace game
