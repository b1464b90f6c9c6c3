/*
 * Gives the asset tests a running engine over a temporary application folder, with helpers to make
 * packs and to read results back. A test encodes a pack, writes it to the folder, loads it through
 * `assets` and lets frames pass. What the device logged is read by kind, and what a node draws is
 * read as rectangles.
 */
#pragma once

#include <gmock/gmock.h>

#include "TempFolder.h"
#include "engine/Runtime.h"
#include "engine/assets/AssetManager.h"
#include "engine/formats/Compression.h"
#include "engine/formats/Pack.h"
#include "platform/headless/Headless.h"

namespace engine {

/// A pack of white pictures of 10 by 10, each on a page of its own.
inline Pack packOf(const std::vector<std::string>& names, int pageCells = 2) {
    Pack::Page page{pageCells, pageCells};
    for (int level = 0; level < Pack::kLevels; ++level) {
        const int side = pageCells * Pack::texelsPerCell(level);
        // Four bytes per texel, all at their highest, make opaque white.
        page.levels[level] = compress(std::vector<std::uint8_t>(4 * side * side, 255));
    }
    Pack pack;
    for (const std::string& name : names) {
        // Taken before the page is added, so it is the index that the page is about to get.
        const int index = static_cast<int>(pack.pages.size());
        pack.regions.push_back({name, 10, 10, {0, 0, 10, 10}, index, {0, 0, 1, 1}});
        pack.pages.push_back(page);
    }
    return pack;
}

/// A running engine whose application folder the test fills.
class AssetFixture : public testing::Test {
protected:
    AssetFixture() { run.start(); }

    void frames(int count) {
        while (count-- > 0) run.turn();
    }

    std::vector<std::string> lines(std::string_view kind) const {
        std::vector<std::string> texts;
        for (const auto& line : device.lines()) {
            if (line.kind == kind) texts.push_back(line.text);
        }
        return texts;
    }

    /// Each quad that `node` draws, from its first corner to the opposite one.
    static std::vector<Rect> quadsOf(const Node& node) {
        // Drawing is shifted to the middle of a painter 2048 wide and high, so that negative
        // places lie inside it too: -5 becomes 1019 and is shifted back below.
        constexpr double kFar = 1024;
        Painter painter;
        painter.begin({2 * kFar, 2 * kFar});
        node.draw(painter, {.toScreen = {1, 0, 0, 1, kFar, kFar}});
        std::vector<Rect> quads;
        const auto& corners = painter.list().vertices;
        // Each quad has four vertices, of which the first and the fourth are opposite corners. Two
        // corners describe a quad fully only if it is not rotated or skewed.
        for (size_t i = 0; i < corners.size(); i += 4) {
            quads.push_back({corners[i].x - kFar, corners[i].y - kFar,
                             corners[i + 3].x - corners[i].x, corners[i + 3].y - corners[i].y});
        }
        return quads;
    }

    // The order of these members matters: the device needs the folder's path, the runtime needs
    // the device, and `assets` refers into the runtime. They are destroyed in reverse.
    TempFolder app;
    platform::Headless device{{.appDir = app.path()}};
    Runtime run{device.platform()};
    AssetManager& assets = run.assets();
    Object owner;
};

}  // namespace engine
