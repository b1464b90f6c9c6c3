#pragma once

#include "engine/display/Clip.h"
#include "game/table/DragItem.h"

namespace game {

/// The x-ray screen on its arm. It sleeps until it is first picked up, and stays wherever it is
/// let go, which is never so far off the screen that it could be lost.
class RentgenDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::RENTGEN;

    RentgenDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override {}
    /// Two thirds of the screen and the middle of its glass.
    std::vector<InSight> mustShow() const override;

    /// It has grown to its size in the hand, at which the x-ray view's window fits its glass.
    Signal<> switchedOn;

private:
    Ref<Clip> switchOn_;
    const Image& tv_;
};

}  // namespace game
