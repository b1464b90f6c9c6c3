/*
 * Parses a curve's points from text and interpolates between them. Notes become hertz relative to
 * A4, so "A4>A5" runs from 440 to 880.
 */
#include "Curve.h"

#include <algorithm>

#include "Signal.h"
#include "Text.h"

namespace bake {

Curve::Curve(std::string_view text) {
    for (const std::string& point : split(text, '>')) {
        const bool isNote = point[0] >= 'A' && point[0] <= 'G';
        points_.push_back(isNote ? 440 * fromSemitones(parseKey(point) - parseKey("A4"))
                                 : parseNumber(point));
    }
    if (points_.empty()) throw std::runtime_error("a curve needs at least one point");
}

double Curve::at(double progress) const {
    const std::size_t last = points_.size() - 1;
    const double position = std::clamp(progress, 0.0, 1.0) * last;
    const auto index = static_cast<std::size_t>(position);
    // For "200>800>400", progress 0.75 gives position 1.5 and so 600. At progress 1 the index is
    // already the last, and min keeps its neighbour in range.
    return std::lerp(points_[index], points_[std::min(index + 1, last)], position - index);
}

}  // namespace bake
