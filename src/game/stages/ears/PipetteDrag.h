#pragma once

#include "game/table/DragItem.h"

namespace game {

class DropsAni;

/// The pipette of ear drops. Once it sits on an ear, every tap squeezes out a drop; the fourth
/// empties it, and it goes back into its bottle.
class PipetteDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::PIPITTE;

    PipetteDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;

    /// Draws up four drops.
    void fill();
    /// Each drop from now on calls `heal`.
    void makeDrops(std::function<void()> heal);
    /// It sits on an ear: taps make it drip.
    void initDrops();

    bool full() const { return dropsLeft_ > 0; }
    bool inPlace() const { return inPlace_; }

    /// It is back in the bottle, empty.
    Signal<> renewed;

private:
    void drip();
    void squeeze(bool squeezed);
    void renew();

    Ref<Image> fluid_;
    Ref<Image> bulb_;
    Ref<DropsAni> drops_;
    int dropsLeft_ = 0;
    bool inPlace_ = false;
};

}  // namespace game
