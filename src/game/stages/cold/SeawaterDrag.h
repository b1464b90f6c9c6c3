#pragma once

#include "engine/effects/Emitter.h"
#include "game/table/DragItem.h"

namespace game {

/// The nasal spray. It is carried to the nose, which keeps it; from then on it sprays when tapped.
class SeawaterDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::SEAWATER;

    SeawaterDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;

    /// The nose has taken it: the picture returns to the tool's origin.
    void gotoZero();
    /// From now on a tap sprays.
    void startSpray();

    bool active = false;   ///< taps spray
    bool started = false;  ///< a spray is under way, until whoever was sprayed clears this
    Signal<> sprayed;

private:
    void squirt();
    Tween& moveNozzle(double goal);

    Image& top_;
    Ref<Emitter> droplets_;
    Ref<Image> spray_;
};

}  // namespace game
