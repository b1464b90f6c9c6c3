/*
 * Turns a `Pack` into the bytes of a baked file and back. The `fields` functions give the layout
 * for both directions. `encodePack` writes the body first, since the checksum that precedes it in
 * the file is taken from it. `decodePack` goes through signature, checksum and records in that
 * order, then checks sizes and indices, so that code using the pack can index without testing
 * again.
 */
#include "engine/formats/Pack.h"

#include <zstd.h>

#include <algorithm>

#include "engine/formats/Archive.h"

namespace engine {

// The layout of a pack: a signature, a checksum of the rest, then these records.
// clang-format off
void fields(auto& io, Pack& p) { io(p.regions, p.fonts, p.armatures, p.pages); }
// The order of members here is the order in the file. The checksum covers bytes and not their
// meaning, so after a change here a file baked earlier would still match its checksum and be
// misread, unless `kSignature` changes too.
void fields(auto& io, Pack::Page& p) { io(p.width, p.height, p.levels); }
void fields(auto& io, Pack::Cells& c) { io(c.x, c.y, c.width, c.height); }
void fields(auto& io, Pack::Area& a) { io(a.x, a.y, a.width, a.height); }
void fields(auto& io, Pack::Region& r) { io(r.name, r.width, r.height, r.painted, r.page, r.cells, r.opaque); }
void fields(auto& io, FontData& f) { io(f.name, f.lineHeight, f.glyphs, f.kerning); }
void fields(auto& io, FontData::Glyph& g) { io(g.x, g.y, g.advance); }
void fields(auto& io, ArmatureData& a) { io(a.name, a.skins, a.bones, a.animations); }
void fields(auto& io, ArmatureData::SkinData& s) { io(s.picture, s.pivotX, s.pivotY); }
void fields(auto& io, ArmatureData::Bone& b) { io(b.parent, b.behind, b.rest); }
void fields(auto& io, ArmatureData::Animation& a) { io(a.name, a.length, a.loops, a.channels); }
void fields(auto& io, ArmatureData::Channel& c) { io(c.bone, c.property, c.keys); }
void fields(auto& io, ArmatureData::Key& k) { io(k.at, k.value, k.curve); }
// clang-format on

namespace {

constexpr std::string_view kSignature = "GWSpack1";

/// Eight bytes at a step, since whole atlases pass through here while a stage loads.
std::uint64_t checksumOf(std::string_view bytes) {
    // Starting from the length tells apart inputs that differ only in zero bytes at the end.
    std::uint64_t sum = bytes.size();
    const auto mix = [&sum](std::uint64_t word) {
        sum = std::rotl((sum ^ word) * 0x9E3779B97F4A7C15, 29);
    };
    const char* at = bytes.data();
    for (size_t words = bytes.size() / 8; words > 0; --words, at += 8) {
        std::uint64_t word;
        // Copied because a view into a file need not be aligned for a 64-bit read.
        std::memcpy(&word, at, sizeof word);
        mix(word);
    }
    // The tail goes in byte by byte: 19 bytes make two words and three single steps.
    for (; at != bytes.data() + bytes.size(); ++at) mix(static_cast<unsigned char>(*at));
    return sum;
}

void require(bool holds, const char* otherwise) {
    if (!holds) throw FormatError(otherwise);
}

// Both ends count. With an empty list, `std::ssize(list) - 1` is -1, so no index from 0 up passes.
bool between(double value, double least, double most) {
    return value >= least && value <= most;
}

void check(const Pack::Page& page) {
    require(
        between(page.width, 1, Pack::kMaxPageCells) && between(page.height, 1, Pack::kMaxPageCells),
        "a page has a bad size");
    for (int level = 0; level < Pack::kLevels; ++level) {
        const std::string& packed = page.levels[level];
        const size_t side = Pack::texelsPerCell(level);
        // Reads the size from the frame's header without unpacking anything. A 100 by 50 page has
        // 4 texels to a cell's side at level 0, so it must hold 400 * 200 * 4 = 320000 bytes. The
        // codes for an unknown size or a broken header are huge numbers and fail as well.
        require(ZSTD_getFrameContentSize(packed.data(), packed.size()) ==
                    page.width * side * page.height * side * 4,
                "a page does not have its size");
    }
}

void check(const Pack::Region& region, const Pack& pack) {
    const Pack::Cells& cells = region.cells;
    // A wholly transparent picture has no cells, so its page number means nothing and is not
    // checked.
    if (cells.width == 0) return;
    require(between(region.page, 0, std::ssize(pack.pages) - 1), "a picture has no page");
    const Pack::Page& page = pack.pages[region.page];
    // The size is checked before the corner, so the subtractions cannot go below zero. On a page
    // 100 cells wide, a picture 30 wide may start at 70 at the latest.
    require(between(cells.width, 1, page.width) && between(cells.height, 1, page.height) &&
                between(cells.x, 0, page.width - cells.width) &&
                between(cells.y, 0, page.height - cells.height),
            "a picture lies outside its page");
}

void check(const ArmatureData& armature) {
    const auto isSkin = [&](float skin) {
        return between(skin, ArmatureData::kNone, std::ssize(armature.skins) - 1);
    };
    for (int index = 0; const auto& bone : armature.bones) {
        // The bound grows with the index: bone 0 can only have `kNone`, bone 3 can have `kNone` or
        // 0 to 2. Parents thus come before their children, and no chain of parents can loop.
        require(between(bone.parent, ArmatureData::kNone, index++ - 1) &&
                    isSkin(bone.rest[ArmatureData::Skin]),
                "an armature has a bad bone");
    }
    for (const auto& animation : armature.animations) {
        require(animation.length > 0 && animation.loops >= 0, "an animation has a bad length");
        for (const auto& [bone, property, keys] : animation.channels) {
            // `ArmatureData::sample` relies on all of this: it indexes by bone and property, takes
            // the last key and searches the keys by time.
            require(between(bone, 0, std::ssize(armature.bones) - 1) &&
                        property < ArmatureData::kPropertyCount && !keys.empty() &&
                        std::ranges::is_sorted(keys, {}, &ArmatureData::Key::at),
                    "an animation has a bad track");
            for (const auto& key : keys) {
                // A skin is an index, so it must not be blended: halfway from skin 1 to skin 3
                // would show skin 2.
                require(property != ArmatureData::Skin ||
                            (isSkin(key.value) && key.curve == ArmatureData::Curve::Step),
                        "an animation has a bad key");
            }
        }
    }
}

}  // namespace

std::string encodePack(const Pack& pack) {
    ArchiveWriter body, checksum;
    body(pack);
    checksum(checksumOf(body.bytes()));
    return std::string(kSignature) + checksum.bytes() + body.bytes();
}

Pack decodePack(std::string_view bytes) {
    // An empty file fails the signature test as well; asking first gives it a message of its own.
    require(!bytes.empty(), "it is empty");
    require(bytes.starts_with(kSignature), "it is not one of the game's baked files");
    ArchiveReader reader(bytes.substr(kSignature.size()));
    std::uint64_t checksum = 0;
    // Throws if fewer than eight bytes are left, so the `substr` below cannot start past the end.
    reader(checksum);
    require(checksum == checksumOf(bytes.substr(kSignature.size() + sizeof checksum)),
            "it is cut off or altered");

    Pack pack;
    reader(pack);
    // Only now are the records known to be complete; the regions need the full list of pages.
    for (const auto& page : pack.pages) check(page);
    for (const auto& region : pack.regions) check(region, pack);
    for (const auto& armature : pack.armatures) check(armature);
    for (const auto& font : pack.fonts) require(font.lineHeight > 0, "a font has no size");
    return pack;
}

}  // namespace engine
