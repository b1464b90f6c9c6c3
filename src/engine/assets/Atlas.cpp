/*
 * Uploads a decoded pack page by page, then turns its regions into named textures. The number of
 * pages already in the atlas is the cursor into the pack, so nextPageTexels and addPage need
 * pagesLeft to hold. The screen is looked at once, on construction, and the level chosen then
 * applies to every page.
 */
#include "engine/assets/Atlas.h"

#include <algorithm>

#include "engine/formats/Compression.h"
#include "platform/Shell.h"

namespace engine {

namespace {

/// The art is baked for a stage that shows at least this many units.
constexpr Vec2 kSmallestStage{320, 512};
/// Up to this many pixels to the unit, two texels to the unit look as sharp as four.
constexpr double kMiddleLevelServes = 2.3;

// The tighter side decides: a screen of 640 by 1136 has 2 pixels to the unit and starts at level
// 1, one of 960 by 1536 has 3 and starts at level 0.
int firstLevelFor(const platform::Screen& screen) {
    const double pixelsPerUnit =
        std::min(screen.width / kSmallestStage.x, screen.height / kSmallestStage.y);
    return pixelsPerUnit <= kMiddleLevelServes ? 1 : 0;
}

std::vector<platform::TextureLevel> unpack(const Pack::Page& page, int firstLevel) {
    std::vector<platform::TextureLevel> levels;
    for (int level = firstLevel; level < Pack::kLevels; ++level) {
        const int width = page.width * Pack::texelsPerCell(level);
        const int height = page.height * Pack::texelsPerCell(level);
        levels.push_back({width, height, decompressInPieces(page.levels[level])});
    }
    return levels;
}

}  // namespace

TextureRef Atlas::find(std::string_view name) const {
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

AtlasBuilder::AtlasBuilder(platform::Platform platform, Pack pack)
    : renderer_(platform.renderer),
      pack_(std::move(pack)),
      firstLevel_(firstLevelFor(platform.shell.screen())) {}

int AtlasBuilder::nextPageTexels() const {
    const Pack::Page& page = pack_.pages[atlas_.pages.size()];
    const int side = Pack::texelsPerCell(firstLevel_);
    return page.width * side * page.height * side;
}

void AtlasBuilder::addPage() {
    // The page stays compressed in memory, for the renderer to ask again if it loses its textures.
    Pack::Page& page = pack_.pages[atlas_.pages.size()];
    Pack::Page kept{page.width, page.height};
    // Moving empties the pack's copy, so a page can be added only once. Its width and height stay
    // behind, because finish divides by them. Levels before the first are left out of what is
    // kept.
    std::move(page.levels.begin() + firstLevel_, page.levels.end(),
              kept.levels.begin() + firstLevel_);
    atlas_.pages.push_back(std::make_shared<TexturePage>(
        renderer_, [kept = std::move(kept), first = firstLevel_] { return unpack(kept, first); }));
}

Atlas AtlasBuilder::finish() {
    while (pagesLeft()) addPage();
    for (const auto& [name, width, height, painted, page, cells, opaque] : pack_.regions) {
        Texture texture{.name = name, .size = {width, height}};
        // A region without cells keeps its name and size but gets no page.
        if (cells.width > 0) {
            const double across = pack_.pages[page].width;
            const double down = pack_.pages[page].height;
            texture.page = atlas_.pages[page];
            texture.painted = {painted.x, painted.y, painted.width, painted.height};
            // Shares of the page hold for any level: cell 16 on a page 64 cells wide gives 0.25.
            texture.uv = {cells.x / across, cells.y / down, cells.width / across,
                          cells.height / down};
            texture.opaque = opaque;
        }
        atlas_.textures[name] = std::make_shared<Texture>(std::move(texture));
    }
    // A member is not moved on return by itself. The builder is used up afterwards.
    return std::move(atlas_);
}

}  // namespace engine
