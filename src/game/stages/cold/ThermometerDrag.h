#pragma once

#include "game/table/DragItem.h"

namespace game {

/// The thermometer. Once it is under the child's arm it stays there, and shows the fever falling
/// with every step of the treatment.
class ThermometerDrag : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::THERMOMETER;

    ThermometerDrag();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;

    /// The body has taken it: the picture moves so that its metal end lies at the tool's origin.
    void gotoZero();
    /// Shows a reading, from 1 (high fever) to 5 (well).
    void setTemp(int level);

private:
    void showFever();
    /// Lets a glow swell so many times, a second apart, and go out.
    void pulse(Image& glow, int beats);

    Image& blue_;
    Image& red_;
    Image& top_;
    Image& thermo_liq_;
    Image& mouth_;
    Image& eyes_;
};

}  // namespace game
