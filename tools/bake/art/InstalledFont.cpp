/*
 * Measures letters of an installed typeface with Pango and turns their outlines into SVG markup
 * through Cairo. The constructor sets up one layout at the measuring size and works out the
 * baseline; glyph() and kerning() then put text into that layout and scale the results to the
 * wanted size. Since widthOf() replaces the layout's text despite being const, calls on one
 * object, or on copies that share its layout, must not overlap.
 */
#include "art/InstalledFont.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "art/SourceError.h"

namespace bake {
namespace {

// Letters are measured this large, where rounding to pixels no longer matters.
constexpr double kMeasuredSize = 1000;

std::string utf8(char32_t letter) {
    // GLib writes up to six bytes and no terminating zero, so the string is built from the
    // returned length.
    char bytes[8];
    return {bytes, static_cast<size_t>(g_unichar_to_utf8(letter, bytes))};
}

bool hasFamily(PangoContext* context, const PangoFontDescription* wanted) {
    // Pango may answer a request for a missing family with a substitute, so a loaded font counts
    // only if its own family name matches.
    g_autoptr(PangoFont) font = pango_context_load_font(context, wanted);
    if (!font) return false;
    g_autoptr(PangoFontDescription) found = pango_font_describe(font);
    return g_strcmp0(pango_font_description_get_family(found),
                     pango_font_description_get_family(wanted)) == 0;
}

/// The outline of the layout's text as SVG path data, its baseline at y 0.
std::string outlineOf(PangoLayout* layout) {
    // The surface only serves to create a context; paths are not clipped to it, so one pixel is
    // enough.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cairo = cairo_create(surface);
    pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(layout, 0));
    cairo_path_t* path = cairo_copy_path(cairo);
    std::ostringstream data;
    // An element's length counts its header too: a curve has length 4 and gives "C" with three
    // points. Cairo numbers move, line, curve and close from 0 to 3, which picks the letter.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        data << "MLCZ"[path->data[i].header.type];
        for (int n = 1; n < path->data[i].header.length; ++n) {
            data << path->data[i + n].point.x << ' ' << path->data[i + n].point.y << ' ';
        }
    }
    cairo_path_destroy(path);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return data.str();
}

}  // namespace

InstalledFont::InstalledFont(const std::string& family, const std::string& weight, double size,
                             double lineHeight)
    : size_(size) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    layout_.reset(pango_layout_new(context), g_object_unref);
    g_object_unref(context);  // The layout keeps it.
    g_autoptr(PangoFontDescription) description =
        pango_font_description_from_string((family + ", " + weight).c_str());
    pango_font_description_set_absolute_size(description, kMeasuredSize * PANGO_SCALE);
    if (!hasFamily(context, description)) {
        throw SourceError("the font '" + family + "' is not installed");
    }
    pango_layout_set_font_description(layout_.get(), description);

    PangoRectangle capital;
    pango_layout_set_text(layout_.get(), "H", -1);
    pango_layout_get_pixel_extents(layout_.get(), &capital, nullptr);
    // Centres a capital in the line: with a line of 40 and a capital 14 high, the baseline is at
    // 27 and the capital spans 13 to 27.
    baseline_ = (lineHeight + capital.height * size_ / kMeasuredSize) / 2;
}

InstalledFont::Glyph InstalledFont::glyph(char32_t letter) const {
    // This must come first, as it leaves the letter in the layout, where the ink box and the
    // outline are read below.
    const double advance = widthOf(utf8(letter));
    const double scale = size_ / kMeasuredSize;
    PangoRectangle ink;
    pango_layout_line_get_pixel_extents(pango_layout_get_line_readonly(layout_.get(), 0), &ink,
                                        nullptr);
    const double margin = size_ / 20;
    std::ostringstream markup;
    markup << "<path transform='translate(0 " << baseline_ << ") scale(" << scale << ")' d='"
           << outlineOf(layout_.get()) << "'/>";
    return {advance,
            {ink.x * scale - margin, baseline_ + ink.y * scale - margin,
             ink.width * scale + 2 * margin, ink.height * scale + 2 * margin},
            markup.str()};
}

engine::FontData::Kerning InstalledFont::kerning(const std::u32string& letters) const {
    std::map<char32_t, double> widths;
    for (const char32_t letter : letters) {
        if (letter < 128) widths[letter] = widthOf(utf8(letter));
    }
    engine::FontData::Kerning pairs;
    for (const auto& [first, firstWidth] : widths) {
        for (const auto& [second, secondWidth] : widths) {
            const double shift = widthOf(utf8(first) + utf8(second)) - firstWidth - secondWidth;
            // Drops shifts of up to a hundredth of the size, so at size 20 a pair must move by
            // more than 0.2 to be kept.
            if (std::abs(shift) > size_ / 100) pairs[{first, second}] = static_cast<float>(shift);
        }
    }
    return pairs;
}

double InstalledFont::widthOf(const std::string& text) const {
    int width = 0;
    pango_layout_set_text(layout_.get(), text.c_str(), -1);
    pango_layout_get_pixel_size(layout_.get(), &width, nullptr);
    return width * size_ / kMeasuredSize;
}

std::u32string lettersIn(const std::string& ranges) {
    std::u32string letters;
    std::istringstream words(ranges);
    for (std::string range; words >> range;) {
        unsigned first = 0, last = 0;
        const int read = std::sscanf(range.c_str(), "%x-%x", &first, &last);
        // A lone number is a range of one letter: "20AC" gives one, "20-7E" gives 95.
        if (read == 1) last = first;
        if (read < 1 || last < first || last > 0xFFFF) throw SourceError("bad range " + range);
        for (unsigned letter = first; letter <= last; ++letter) letters += char32_t{letter};
    }
    return letters;
}

}  // namespace bake
