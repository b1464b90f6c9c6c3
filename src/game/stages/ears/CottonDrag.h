#pragma once

#include "game/stages/ears/CottonStick.h"

namespace game {

/// A swab with a head for each ear. No stage hands it out.
class CottonDrag : public CottonStick {
public:
    static constexpr std::string_view kType = ItemsType::COTTON;

    CottonDrag();

    /// Soils the head of that side: "left", or else the right one.
    void useStick(std::string_view side);
    /// Lays the swab down where the tool stands, in view and with a pad that fits it.
    void movetozero();

    // Whether each head is still clean.
    bool clear_l = true;
    bool clear_r = true;

private:
    Image& addHead(double side);

    Ref<Image> waxLeft_;
    Ref<Image> waxRight_;
};

}  // namespace game
