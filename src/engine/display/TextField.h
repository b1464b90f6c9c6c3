#pragma once

#include <string>
#include <string_view>

#include "engine/display/Node.h"

namespace engine {

/// UTF-8 text in a bitmap font, coloured by `tint`. Without a box its top-left corner is at the
/// origin and it is as large as its text.
class TextField : public Node {
public:
    enum class Align { Start, Center, End };

    /// `size` is the height of a line.
    TextField(std::string_view font, double size, std::string text = {});

    const std::string& text() const;
    void setText(std::string text);
    void setSize(double size);
    /// Lays the text out in a box of this size at the origin, breaking lines that are too long.
    /// Lines that do not fit are left out: the last ones, or with `vertical` End the first.
    void setBox(Vec2 size, Align horizontal = Align::Center, Align vertical = Align::Center);
};

}  // namespace engine
