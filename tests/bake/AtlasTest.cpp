/*
 * Checks how pictures become regions of atlas pages: their trimming, bleed and edges, the
 * repeatability of a bake, and the packing of slots. The first three tests bake small sheets
 * through the fixture and read regions and texels back. The last calls the page layout directly
 * with bare sizes.
 */
#include "art/PageLayout.h"
#include "bake/ArtFixture.h"

namespace bake {
namespace {

using Atlases = ArtFixture;
using engine::Pack;
using testing::FieldsAre;

TEST_F(Atlases, PicturesAreTrimmedBledAndPremultipliedWithinTheirCanvas) {
    sheet("common/a.svg", R"(
        <svg id="dot" viewBox="-50 -50 100 100" data-scale="0.5">
          <rect width="20" height="10" fill="#fff" opacity="0.2"/></svg>
        <svg id="wall" viewBox="0 0 10 10" data-bleed="1 2 3 4">
          <rect x="-9" y="-9" width="40" height="40"/></svg>
        <svg id="pad" viewBox="0 0 16 16"/>)");
    bake();
    const Pack pack = baked();
    // The rectangle starts at 50, 50 on the canvas and measures 20 by 10. A margin of 2 on each
    // side gives 48, 48, 24, 14, and the scale of 0.5 makes that 12 by 7 cells.
    EXPECT_THAT(region(pack, "dot"), FieldsAre("dot", 100, 100, FieldsAre(48, 48, 24, 14), 0,
                                               FieldsAre(testing::_, testing::_, 12, 7), false));
    // White at an opacity of 0.2 is 0.2 * 255 = 51, or 0x33, in every channel, since the colours
    // are multiplied by alpha.
    EXPECT_EQ(texel(pack, "dot", 55, 55, 2), 0x33333333u);
    // The bleed reads left, top, right, bottom: 1 + 10 + 3 = 14 wide and 2 + 10 + 4 = 16 high. The
    // canvas itself stays 10 wide.
    EXPECT_THAT(region(pack, "wall").painted, FieldsAre(-1, -2, 14, 16));
    EXPECT_EQ(region(pack, "wall").width, 10);
    EXPECT_TRUE(region(pack, "wall").opaque);
    // A picture with nothing painted keeps its region but takes up no cells.
    EXPECT_EQ(region(pack, "pad").cells.width, 0);
}

TEST_F(Atlases, ATinyFillKeepsItsColourBeyondItsEdgesAtEveryLevel) {
    sheet("common/fills.svg", R"svg(
        <svg id="fill{{frame}}" viewBox="0 0 7 3" data-scale="0.01" data-frames="2">
          <rect width="7" height="3" fill="{{pick(frame, red, blue)}}"/></svg>)svg");
    bake();
    const Pack pack = baked();
    EXPECT_TRUE(region(pack, "fill0").opaque);
    for (int level = 0; level < Pack::kLevels; ++level) {
        // Both points lie half a canvas outside, beyond opposite corners: 7 * 1.5 = 10.5 and 3 *
        // 1.5 = 4.5.
        for (const auto& [x, y] : {std::pair{-3.5, -1.5}, {10.5, 4.5}}) {
            EXPECT_EQ(texel(pack, "fill0", x, y, level), kRed);
            EXPECT_EQ(texel(pack, "fill1", x, y, level), kBlue);
        }
    }
}

TEST_F(Atlases, ABakeRepeatsItselfFollowsItsSourcesAndLeavesNothingStale) {
    sheet("common/a.svg", "<svg id='a' viewBox='0 0 9 9'><circle r='8' fill='{{red}}'/></svg>");
    sheet("common/b.svg", "<svg id='b' viewBox='0 0 9 9' data-atlas='extra'/>");
    const auto tools = work / "assets" / kTools;
    const auto extra = work / "assets/textures/1x/common/extra.atlas";
    bake();
    const auto bytes = readFile(tools);
    const auto written = last_write_time(tools);
    // The fresh cache forces all the work to be done again, and the bytes must still agree.
    bake("another cache");
    EXPECT_EQ(readFile(tools), bytes);
    // A file whose content has not changed is not written again.
    EXPECT_EQ(last_write_time(tools), written);
    EXPECT_TRUE(exists(extra));

    work.write("art/palettes/common.txt", "red = #0000ff");
    remove(work / "art/common/b.svg");
    bake();
    // This bake uses the first cache again, so a red texel here would mean that a stale entry was
    // taken.
    EXPECT_EQ(texel(baked(), "a", 2, 2), kBlue);
    EXPECT_FALSE(exists(extra));
}

TEST(PageLayout, KeepsFoldersWholeAndSlotsApartOnTightPages) {
    std::vector<Slot> slots;
    // A page of 100 by 100 has four places of 50 by 50. Two folders of three cannot share one
    // whole, and the folder of five must be split: 11 slots for the 12 places of three pages.
    for (int i = 0; i < 6; ++i) slots.push_back({50, 50, i % 2 ? "ears" : "teeth", "a"});
    for (int i = 0; i < 5; ++i) slots.push_back({50, 50, "too many", "b"});
    const auto pages = layOutPages(slots, 100);
    EXPECT_EQ(pages.size(), 3u);
    std::set<std::tuple<int, int, int>> places;
    for (size_t i = 0; const Slot& slot : slots) {
        // Dividing by 50 numbers the places on a page; the insertion fails if two slots share one.
        EXPECT_TRUE(places.emplace(slot.page, slot.x / 50, slot.y / 50).second);
        EXPECT_LE(slot.x + slot.width, pages.at(slot.page).width);
        EXPECT_LE(slot.y + slot.height, pages.at(slot.page).height);
        if (i < 6) {
            // i advances only here and stops at 6. Even slots are compared with slot 0 and odd
            // ones with slot 1, the first of their folders.
            EXPECT_EQ(slot.page, slots[i++ % 2].page);
        }
    }

    std::vector<Slot> few(3, Slot{20, 10});
    const PageSize page = layOutPages(few, 100).at(0);
    // Three slots of 20 by 10 cover 600, so the page must fit them without any waste.
    EXPECT_EQ(page.width * page.height, 600);
}

}  // namespace
}  // namespace bake
