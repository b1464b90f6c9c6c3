/*
 * Adds text fields to the overlays, either as empty boxes to fill later or as labels shrunk to fit
 * their box. A label is measured first and then made through addText, so both kinds ignore
 * touches.
 */
#include "game/parents/Lettering.h"

#include <algorithm>

namespace game {

namespace {

/// What does not fit at this share of its size is cut short instead.
constexpr double kMostShrinking = 0.55;

}  // namespace

TextField& addText(Node& parent, const Rect& box, double size, std::uint32_t color) {
    auto& text = parent.add<TextField>("ui", size);
    text.setBox(box.size());
    text.setPosition(box.origin());
    text.tint = color;
    text.touchable = false;
    return text;
}

TextField& addLabel(Node& parent, const std::string& text, const Rect& box, double size,
                    std::uint32_t color, TextField::Align align) {
    const double natural = std::max(TextField("ui", size, text).width(), 1.0);
    // A text 144 wide in a box of 108 gets 0.75 of its size, so 26 becomes 19.5; the floor of 1 on
    // the measured width avoids a division by zero.
    const double fitting = size * std::clamp(box.width / natural, kMostShrinking, 1.0);
    TextField& label = addText(parent, box, fitting, color);
    label.setBox(box.size(), align);
    label.setText(text);
    return label;
}

}  // namespace game
