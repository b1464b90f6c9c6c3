/*
 * Renders a picture to texels, trims it to the cells that hold paint and keeps the result
 * compressed in the cache. stampOf is the way in: it looks the picture up by its recipe and calls
 * draw on a miss. Sizes here count cells, and kCellTexels converts them to texels.
 */
#include "art/Stamp.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/SourceError.h"
#include "engine/formats/Archive.h"
#include "engine/formats/Compression.h"

namespace bake {

// The order of these fields is the layout of a cached stamp, so changing it makes entries stored
// under the same key unreadable.
void fields(auto& io, Stamp& s) {
    io(s.width, s.height, s.area.x, s.area.y, s.area.width, s.area.height, s.opaque, s.compressed);
}

namespace {

using engine::Pack;

/// A picture too large for a page is drawn less densely along that side.
int cellsFor(double stageUnits) {
    constexpr double kMost = Pack::kMaxPageCells - 2 * kRimCells;
    // The small subtraction keeps rounding noise from costing a cell: 12.0000000001 gives 12,
    // while 12.3 gives 13. The upper limit leaves room for a rim on both sides.
    return static_cast<int>(std::clamp(std::ceil(stageUnits - 1e-6), 1.0, kMost));
}

/// The cells with paint in them, and one more around them for the soft edge to fade in.
Pack::Cells paintedCells(const Bitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are scanned downwards, so the latest painted one is the lowest.
            bottom = y;
        }
    }
    if (right < 0) return {};
    const auto cellAt = [](int texel, int size) {
        return std::clamp(texel, 0, size - 1) / kCellTexels;
    };
    // With cells of 4 texels, say, paint from texel 9 to 13 lies in cells 2 and 3; 5 / 4 and 17 /
    // 4 then give cells 1 to 4.
    const int x = cellAt(left - kCellTexels, bitmap.width);
    const int y = cellAt(top - kCellTexels, bitmap.height);
    return {x, y, cellAt(right + kCellTexels, bitmap.width) - x + 1,
            cellAt(bottom + kCellTexels, bitmap.height) - y + 1};
}

Stamp draw(const Picture& picture) {
    const int columns = cellsFor(picture.painted.width * picture.scale);
    const int rows = cellsFor(picture.painted.height * picture.scale);
    const Bitmap whole = render(picture, columns * kCellTexels, rows * kCellTexels);
    const auto [x, y, width, height] = paintedCells(whole);
    if (width == 0) return {};

    const Bitmap trimmed =
        whole.cropped(x * kCellTexels, y * kCellTexels, width * kCellTexels, height * kCellTexels);
    // Dividing by the cell count, not multiplying by the scale, stays right when cellsFor rounds
    // up or caps: a width of 10.5 drawn in 11 columns makes each cell cover 10.5 / 11 units.
    const auto across = [&](int cells) -> float { return picture.painted.width * cells / columns; };
    const auto down = [&](int cells) -> float { return picture.painted.height * cells / rows; };
    return {.width = width,
            .height = height,
            .area = {across(x), down(y), across(width), down(height)},
            .opaque = std::ranges::all_of(trimmed.texels, [](auto t) { return t[3] == 255; }),
            .compressed = engine::compress(trimmed.bytes())};
}

}  // namespace

Bitmap Stamp::bitmap() const {
    Bitmap bitmap(width * kCellTexels, height * kCellTexels);
    // The unpacked size follows from the cell counts, which are stored beside the data.
    const auto bytes = engine::decompress(compressed, bitmap.bytes().size());
    if (bytes.empty()) throw SourceError("the bake's cache is damaged; delete it");
    std::memcpy(bitmap.texels.data(), bytes.data(), bytes.size());
    return bitmap;
}

Stamp stampOf(const Picture& picture, const Cache& cache) {
    const std::string bytes = cache.get("stamp " + picture.recipe(), [&] {
        engine::ArchiveWriter writer;
        writer(draw(picture));
        return writer.bytes();
    });
    Stamp stamp;
    engine::ArchiveReader{bytes}(stamp);
    return stamp;
}

}  // namespace bake
