/*
 * Assigns slots to pages and shrinks each page around its contents. A dealer starts with all slots
 * as one group and splits it until the parts fit; trial packings decide what fits. Those trials
 * also overwrite the slots' coordinates, so the positions that count come from the last arrange()
 * call for each page, made in arrangeTightly().
 */
#include "art/PageLayout.h"

#include <algorithm>
#include <map>
#include <optional>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace bake {
namespace {

using Group = std::vector<Slot*>;

long areaOf(const Group& group) {
    long area = 0;
    for (const Slot* slot : group) area += slot->width * slot->height;
    return area;
}

/// Gives the slots places within `room`, and returns how much of it they take.
std::optional<PageSize> arrange(const Group& group, PageSize room) {
    // A cheap test that spares hopeless packings: two slots of 80 by 70 need 11200 cells, more
    // than a page of 100 by 100 has.
    if (areaOf(group) > room.width * room.height) return std::nullopt;
    std::vector<stbrp_rect> rects;
    for (const Slot* slot : group) rects.push_back({.w = slot->width, .h = slot->height});
    // With one node for each unit of width, stb_rect_pack can use every horizontal position.
    std::vector<stbrp_node> nodes(room.width);
    stbrp_context context;
    stbrp_init_target(&context, room.width, room.height, nodes.data(), room.width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) {
        return std::nullopt;
    }
    PageSize used;
    // The packer restores the order of its input, so rectangles and slots can be walked in step.
    // On failure the slots are left untouched.
    for (auto rect = rects.begin(); Slot * slot : group) {
        slot->x = rect->x;
        slot->y = rect->y;
        used = {std::max(used.width, rect->x + rect->w), std::max(used.height, rect->y + rect->h)};
        ++rect;
    }
    return used;
}

PageSize arrangeTightly(const Group& page, int limit) {
    constexpr int kWidthStep = 8;
    int bestWidth = limit;
    int bestArea = limit * limit;
    for (int width = limit; width > 0; width -= kWidthStep) {
        const auto used = arrange(page, {width, limit});
        // Only a smaller area wins, so ties keep the wider page: at limit 64, two slots of 30 by
        // 10 take 600 side by side, and stacking them gains nothing.
        if (!used || used->width * used->height >= bestArea) continue;
        bestWidth = width;
        bestArea = used->width * used->height;
    }
    // Later trials may have moved the slots, so the best width is packed again.
    return *arrange(page, {bestWidth, limit});
}

/// Deals groups out to the first page with room for them, splitting only what fits on none.
class Dealer {
public:
    explicit Dealer(int limit) : limit_(limit) {}

    void deal(const Group& group, int depth = 0) {
        for (Group& page : pages) {
            Group joined = page;
            joined.insert(joined.end(), group.begin(), group.end());
            if (fits(joined)) {
                page = joined;
                return;
            }
        }
        // One slot cannot be split further, and a group that fits an empty page stays whole.
        if (group.size() == 1 || fits(group)) {
            pages.push_back(group);
            return;
        }
        for (const Group& part : split(group, depth)) deal(part, depth + 1);
    }

    std::vector<Group> pages;

private:
    bool fits(const Group& group) const { return arrange(group, {limit_, limit_}).has_value(); }

    /// By folder, then by sheet, then one by one; the largest part first.
    static std::vector<Group> split(const Group& group, int depth) {
        std::map<std::string, Group> byName;
        for (Slot* slot : group) {
            // At depth 2 the name is the number of parts so far, which is new for each slot. Every
            // part then has one slot, so deal() never asks for a greater depth.
            const std::string names[] = {slot->folder, slot->sheet, std::to_string(byName.size())};
            byName[names[depth]].push_back(slot);
        }
        std::vector<Group> parts;
        for (auto& [name, part] : byName) parts.push_back(std::move(part));
        std::ranges::stable_sort(parts, std::greater(), areaOf);
        return parts;
    }

    int limit_;
};

}  // namespace

std::vector<PageSize> layOutPages(std::vector<Slot>& slots, int limit) {
    Group all;
    for (Slot& slot : slots) {
        if (slot.width > 0) all.push_back(&slot);
    }
    if (all.empty()) return {};
    Dealer dealer(limit);
    dealer.deal(all);

    std::vector<PageSize> sizes;
    for (const Group& page : dealer.pages) {
        // The count of sizes so far is this page's index, so the slots are marked before the size
        // is added.
        for (Slot* slot : page) slot->page = static_cast<int>(sizes.size());
        sizes.push_back(arrangeTightly(page, limit));
    }
    return sizes;
}

}  // namespace bake
