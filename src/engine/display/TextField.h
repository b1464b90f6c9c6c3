#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Node.h"

namespace engine {

struct Font;

/// UTF-8 text in a bitmap font, coloured by `tint`. Without a box its top-left corner is at the
/// origin and it is as large as its text.
class TextField : public Node {
public:
    enum class Align { Start, Center, End };

    /// `size` is the height of a line.
    TextField(std::string_view font, double size, std::string text = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setSize(double size);
    /// Lays the text out in a box of this size at the origin, breaking lines that are too long.
    /// Lines that do not fit are left out: the last ones, or with `vertical` End the first.
    void setBox(Vec2 size, Align horizontal = Align::Center, Align vertical = Align::Center);

protected:
    Rect canvas() const override { return {0, 0, extent_.x, extent_.y}; }
    void paint(Painter& painter, const Brush& brush) const override;

private:
    struct Letter {
        const Texture* picture;  ///< kept by the font
        Vec2 corner;
    };

    void layOut();
    double glyphScale() const;

    std::shared_ptr<const Font> font_;
    double size_;
    std::string text_;
    std::optional<Vec2> box_;
    Align horizontal_ = Align::Start, vertical_ = Align::Start;
    std::vector<Letter> letters_;
    Vec2 extent_;
};

}  // namespace engine
