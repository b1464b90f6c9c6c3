/*
 * Sets up a temporary art folder with four palettes, bakes the sheets that a test writes into it
 * and reads the resulting packs back. A test calls sheet, then bake, then baked, and looks into
 * the pack with region and texel. The folder work holds sources, assets and caches alike, and goes
 * with the fixture.
 */
#pragma once

#include <gmock/gmock.h>

#include "TempFolder.h"
#include "art/Bake.h"
#include "art/Files.h"
#include "art/SourceError.h"
#include "engine/formats/Compression.h"
#include "engine/formats/Pack.h"

namespace bake {

/// A small art folder, and what the bake makes of it.
class ArtFixture : public testing::Test {
protected:
    static constexpr const char* kTools = "textures/1x/common/tools.atlas";
    static constexpr std::uint32_t kRed = 0xFF0000FF, kBlue = 0x0000FFFF, kClear = 0;

    ArtFixture() {
        work.write("art/palettes/common.txt", "# Shared.\nred = #ff0000\nblue = #0000ff\n");
        // skin differs between the children, which shows whose palette was used; bow is known to
        // the girl alone.
        work.write("art/palettes/girl.txt", "skin = #ff0000\nbow = 2");
        work.write("art/palettes/boy.txt", "skin = #0000ff");
        work.write("art/palettes/afro.txt", "skin = #00ff00");
    }

    void sheet(const std::string& file, const std::string& content) const {
        work.write("art/" + file, "<svg>" + content + "</svg>");
    }

    // A new cache name makes the bake start from nothing, while the same name lets it reuse
    // earlier work.
    void bake(const std::string& cache = "cache") const {
        bakeAssets(work / "art", work / "assets", Cache(work / cache, ""));
    }

    engine::Pack baked(const std::string& file = kTools) const {
        return engine::decodePack(readFile(work / "assets" / file).value());
    }

    // The result refers into the pack, so keep the pack in a variable for as long as the region is
    // used.
    static const engine::Pack::Region& region(const engine::Pack& pack, const std::string& name) {
        const auto found = std::ranges::find(pack.regions, name, &engine::Pack::Region::name);
        // For an unknown name the index equals the size, and at() throws instead of reading past
        // the end.
        return pack.regions.at(found - pack.regions.begin());
    }

    /// As 0xRRGGBBAA, the texel that the game would show at a point of a picture's canvas.
    static std::uint32_t texel(const engine::Pack& pack, const std::string& name, double x,
                               double y, int level = 0) {
        const auto& [_, width, height, painted, index, cells, opaque] = region(pack, name);
        const auto& page = pack.pages.at(index);
        const int side = engine::Pack::texelsPerCell(level);
        // Goes from canvas units to cells to texels. With painted.x = 48, a painted width of 24
        // and 12 cells, x = 55 lies 3.5 cells into the region.
        const int column = side * (cells.x + (x - painted.x) / painted.width * cells.width);
        const int row = side * (cells.y + (y - painted.y) / painted.height * cells.height);
        const auto bytes =
            engine::decompress(page.levels[level], 4 * page.width * side * page.height * side);
        std::uint32_t rgba = 0;
        for (int i = 0; i < 4; ++i)
            rgba = rgba << 8 | bytes.at(4 * (row * page.width * side + column) + i);
        // The first byte, red, has ended up highest and alpha lowest.
        return rgba;
    }

    TempFolder work;
};

}  // namespace bake
