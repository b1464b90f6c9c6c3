/*
 * Lays out text as a list of glyph pictures with their corners, so that painting only has to walk
 * the list. Each change of text, size or box runs `layOut` again, which filters the letters,
 * breaks them into lines, drops lines that overflow the box and places the rest. Line breaking
 * works in the font's own units, while the box, the extent and the corners are in the node's
 * units, with `glyphScale` leading from one to the other.
 */
#include "engine/display/TextField.h"

#include <algorithm>
#include <limits>

#include "engine/Runtime.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Font.h"

namespace engine {

namespace {

using Line = std::u32string;

/// Keeps rounding from costing a box the line or letter that just fits.
constexpr double kSlack = 1e-4;

/// The text with a question mark, or nothing, for each letter that the font lacks.
Line printable(const std::string& text, const FontData& font) {
    Line letters;
    for (const char32_t letter : decodeUtf8(text)) {
        if (letter == '\n' || font.glyphs.contains(letter)) {
            // Every letter kept here other than a line break has a glyph, so the later `glyphs.at`
            // calls cannot fail on it.
            letters += letter;
        } else if (letter >= ' ' && font.glyphs.contains('?')) {
            letters += '?';
        }
    }
    return letters;
}

double kerningBefore(size_t index, const Line& line, const FontData& font) {
    if (index == 0) return 0;
    const auto pair = font.kerning.find({line[index - 1], line[index]});
    return pair == font.kerning.end() ? 0 : pair->second;
}

double stepOver(size_t index, const Line& line, const FontData& font) {
    return kerningBefore(index, line, font) + font.glyphs.at(line[index]).advance;
}

double widthOf(const Line& line, const FontData& font) {
    double width = 0;
    for (size_t i = 0; i < line.size(); ++i) width += stepOver(i, line, font);
    return width;
}

/// Breaks at the last blank that fits, and inside a word only if it fills a line by itself.
std::vector<Line> breakLines(const Line& text, const FontData& font, double room) {
    // There is one line from the start, so even empty text takes up the height of a line.
    std::vector<Line> lines(1);
    double width = 0;
    for (const char32_t letter : text) {
        if (letter == '\n') {
            lines.emplace_back();
            width = 0;
            continue;
        }
        Line& line = lines.back() += letter;
        width += stepOver(line.size() - 1, line, font);
        // A single letter stays even if it is wider than the room; otherwise it would be carried
        // on without end.
        if (width <= room + kSlack || line.size() == 1) continue;

        // With room for four letters of equal width, "ab cd" overflows at d and becomes "ab" and
        // "cd", losing the blank, while "abcde" becomes "abcd" and "e".
        const size_t blank = line.rfind(' ');
        const size_t end = blank == Line::npos ? line.size() - 1 : blank;
        Line carried = line.substr(blank == Line::npos ? end : end + 1);
        // `line` refers into `lines`, so it must be finished with before the push below, which may
        // move the elements.
        line.resize(end);
        // Measured afresh, because the first carried letter no longer has kerning before it.
        width = widthOf(carried, font);
        lines.push_back(std::move(carried));
    }
    return lines;
}

double offset(TextField::Align align, double spare) {
    if (align == TextField::Align::Start) return 0;
    return align == TextField::Align::Center ? spare / 2 : spare;
}

}  // namespace

TextField::TextField(std::string_view font, double size, std::string text)
    : font_(runtime().assets().getFont(font)), size_(size), text_(std::move(text)) {
    layOut();
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void TextField::setSize(double size) {
    size_ = size;
    layOut();
}

void TextField::setBox(Vec2 size, Align horizontal, Align vertical) {
    box_ = size;
    horizontal_ = horizontal;
    vertical_ = vertical;
    layOut();
}

void TextField::paint(Painter& painter, const Brush& brush) const {
    Brush pen = brush;
    for (const auto& [picture, corner] : letters_) {
        pen.toScreen =
            brush.toScreen * Matrix{glyphScale(), 0, 0, glyphScale(), corner.x, corner.y};
        painter.picture(*picture, pen);
    }
    Node::paint(painter, brush);
}

void TextField::layOut() {
    letters_.clear();
    // Set before the early return, so a field with a box keeps its canvas even when it has no
    // letters to show.
    extent_ = box_.value_or(Vec2{});
    if (!font_ || size_ <= 0) return;
    const FontData& font = font_->measures;
    const double scale = glyphScale();

    // The box is turned into font units: at size 20 with a line height of 40, a width of 200 gives
    // room for 400.
    auto lines = breakLines(printable(text_, font), font,
                            box_ ? box_->x / scale : std::numeric_limits<double>::infinity());
    if (box_) {
        // At least one line stays, however low the box. A height of 50 at size 20 holds two.
        const auto fitting = static_cast<long>(std::max(1.0, box_->y / size_ + kSlack));
        const long surplus = std::max(0L, std::ssize(lines) - fitting);
        const auto first = vertical_ == Align::End ? lines.begin() : lines.end() - surplus;
        lines.erase(first, first + surplus);
    } else {
        for (const Line& line : lines) extent_.x = std::max(extent_.x, widthOf(line, font) * scale);
        extent_.y = size_ * lines.size();
    }

    // Two lines of 20 centred in a height of 100 start at 30.
    Vec2 pen{0, offset(vertical_, extent_.y - size_ * lines.size())};
    for (const Line& line : lines) {
        pen.x = offset(horizontal_, extent_.x - widthOf(line, font) * scale);
        for (size_t i = 0; i < line.size(); ++i) {
            const FontData::Glyph& glyph = font.glyphs.at(line[i]);
            // The kerning is added here because the pen moves past it only in `stepOver` below.
            const Vec2 corner = pen + Vec2{glyph.x + kerningBefore(i, line, font), glyph.y} * scale;
            if (const auto picture = font_->pictures.find(font.pictureName(line[i]))) {
                // A letter without a picture, as a blank may be, is not listed but still moves the
                // pen.
                letters_.push_back({picture.get(), corner});
            }
            pen.x += stepOver(i, line, font) * scale;
        }
        pen.y += size_;
    }
}

double TextField::glyphScale() const {
    // Needs a font; `paint` gets here only for letters, which are laid out only when there is one.
    return size_ / font_->measures.lineHeight;
}

}  // namespace engine
