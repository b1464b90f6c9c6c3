/*
 * Turns a sheet's pictures into the compressed pages and regions of a pack. buildPack() first
 * lists the regions and forms the cache key from them and the drawing recipes; the work that it
 * hands to the cache draws the distinct pictures, lays them out, completes the regions and paints
 * the pages. Pictures, and the regions made from them, keep the same order throughout, since they
 * are matched by index.
 */
#include "art/PackBuilder.h"

#include "art/PageLayout.h"
#include "art/Parallel.h"
#include "art/Stamp.h"
#include "engine/formats/Compression.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Pack;

Slot slotFor(const Stamp& stamp, const fs::path& sheet) {
    // A stamp without width yields an empty slot, which the layout ignores and paintPage() skips.
    if (stamp.width == 0) return {};
    return {.width = stamp.width + 2 * kRimCells,
            .height = stamp.height + 2 * kRimCells,
            .folder = sheet.begin()->string(),
            .sheet = sheet.string()};
}

void place(Pack::Region& region, const Stamp& stamp, const Slot& slot) {
    // The region arrives with the painted box's offset from the canvas, and the stamp's own offset
    // is added: -4 and 6 give 2. So this may run only once for each region.
    region.painted = {region.painted.x + stamp.area.x, region.painted.y + stamp.area.y,
                      stamp.area.width, stamp.area.height};
    region.page = slot.page;
    region.cells = {slot.x + kRimCells, slot.y + kRimCells, stamp.width, stamp.height};
    region.opaque = stamp.opaque;
}

Pack::Page paintPage(int index, PageSize size, const std::vector<Stamp>& stamps,
                     const std::vector<Slot>& slots) {
    Bitmap bitmap(size.width * kCellTexels, size.height * kCellTexels);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].page != index || slots[i].width == 0) continue;
        bitmap.paste(stamps[i].bitmap(), (slots[i].x + kRimCells) * kCellTexels,
                     (slots[i].y + kRimCells) * kCellTexels, kRimCells * kCellTexels);
    }
    Pack::Page page{size.width, size.height};
    // Each level holds the bitmap at half the size of the level before, starting with the full
    // one.
    for (std::string& level : page.levels) {
        level = engine::compress(bitmap.bytes());
        bitmap = bitmap.halved();
    }
    return page;
}

/// Draws the pictures of the pack's regions and puts them on pages. Twins share their place.
void addPages(Pack& pack, const std::vector<Picture>& pictures, const fs::path& folder,
              const Cache& cache) {
    std::vector<const Picture*> distinct;
    std::vector<size_t> drawingOf;
    std::map<std::string, size_t> byRecipe;
    for (const Picture& picture : pictures) {
        // A repeated key keeps its first index: drawings A, B, A give `drawingOf` 0, 1, 0. The
        // file is part of the key, so twins are shared only within one file.
        const auto [entry, isNew] =
            byRecipe.emplace(picture.file.string() + picture.recipe(), distinct.size());
        if (isNew) distinct.push_back(&picture);
        drawingOf.push_back(entry->second);
    }

    // Sized beforehand, so that each parallel call writes only its own elements.
    std::vector<Stamp> stamps(distinct.size());
    std::vector<Slot> slots(distinct.size());
    inParallel(distinct.size(), [&](size_t i) {
        stamps[i] = stampOf(*distinct[i], cache);
        slots[i] = slotFor(stamps[i], distinct[i]->file.lexically_relative(folder));
    });
    const auto sizes = layOutPages(slots, Pack::kMaxPageCells);
    for (size_t i = 0; i < pictures.size(); ++i) {
        place(pack.regions[i], stamps[drawingOf[i]], slots[drawingOf[i]]);
    }
    pack.pages.resize(sizes.size());
    inParallel(sizes.size(), [&](size_t i) {
        pack.pages[i] = paintPage(static_cast<int>(i), sizes[i], stamps, slots);
    });
}

}  // namespace

std::string buildPack(const Sheet& contents, const fs::path& folder, const Cache& cache) {
    Pack pack{.fonts = contents.fonts, .armatures = contents.armatures};
    std::string recipe = "pack ";
    for (const Picture& picture : contents.pictures) {
        pack.regions.push_back(
            {.name = picture.name,
             .width = static_cast<float>(picture.canvas.width),
             .height = static_cast<float>(picture.canvas.height),
             .painted = {static_cast<float>(picture.painted.x - picture.canvas.x),
                         static_cast<float>(picture.painted.y - picture.canvas.y)}});
        recipe += picture.file.lexically_relative(folder).string() + picture.recipe();
    }
    // The pack is encoded here while it still has no pages, so the key covers fonts, armatures and
    // region data without any drawing.
    return cache.get(recipe + engine::encodePack(pack), [&] {
        addPages(pack, contents.pictures, folder, cache);
        return engine::encodePack(pack);
    });
}

}  // namespace bake
