#pragma once

#include "engine/display/TextField.h"
#include "game/core/Engine.h"

// The words on the overlays.

namespace game {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kInk = 0x4A5670;

/// Adds an empty text, centred in `box`, that lets taps through.
TextField& addText(Node& parent, const Rect& box, double size, std::uint32_t color);

/// Adds one line of text in `box`, in smaller letters than `size` if it is too long for those.
TextField& addLabel(Node& parent, const std::string& text, const Rect& box, double size,
                    std::uint32_t color, TextField::Align align = TextField::Align::Center);

}  // namespace game
