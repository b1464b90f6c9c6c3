#pragma once

#include <memory>
#include <string>

#include "art/Picture.h"
#include "engine/formats/FontData.h"

struct _PangoLayout;

namespace bake {

/// A typeface installed on the building machine, as a source of glyphs for a bitmap font.
class InstalledFont {
public:
    struct Glyph {
        double advance;
        Box canvas;
        std::string markup;
    };

    /// The letters stand in the middle of a line `lineHeight` high.
    InstalledFont(const std::string& family, const std::string& weight, double size,
                  double lineHeight);

    Glyph glyph(char32_t letter) const;

    /// The pairs among the ASCII `letters` that stand closer or further apart than usual.
    engine::FontData::Kerning kerning(const std::u32string& letters) const;

private:
    double widthOf(const std::string& text) const;

    std::shared_ptr<_PangoLayout> layout_;
    double size_;
    double baseline_ = 0;
};

/// The characters of hexadecimal ranges such as "20-7E A0-17F 20AC".
std::u32string lettersIn(const std::string& ranges);

}  // namespace bake
