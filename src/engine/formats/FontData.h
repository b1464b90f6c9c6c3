#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The measures of a bitmap font, in the pixels of its glyphs' pictures.
struct FontData {
    struct Glyph {
        float x = 0, y = 0;  ///< The picture's corner, from the pen at the top of the line.
        float advance = 0;
    };
    using Kerning = std::map<std::pair<char32_t, char32_t>, float>;

    std::string name;
    float lineHeight = 1;
    std::map<char32_t, Glyph> glyphs;
    Kerning kerning;

    std::string pictureName(char32_t letter) const { return name + "/" + std::to_string(letter); }
};

/// The characters of `text`; bytes that are not UTF-8 are left out.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
