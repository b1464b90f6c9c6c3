/*
 * Checks loading, finding and removing assets, and what becomes of files that are missing or
 * damaged. Tests write encoded packs to the application folder, load a folder at once or through
 * the queue, and look at the progress, the textures alive on the device and the lines it logged. A
 * queued load advances with the frames and closes with a progress of exactly 1. The damaged files
 * come from a table of functions that each spoil a good pack.
 */
#include "engine/assets/AssetFixture.h"
#include "engine/assets/Atlas.h"
#include "engine/effects/Armature.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Assets : public AssetFixture {
protected:
    /// Starts a load, and gives the list that its progress is written to.
    std::vector<double>& load(const std::string& folder) {
        auto& progress = loads_.emplace_back();
        assets.enqueue(folder);
        assets.loadQueue(owner, [&progress](double ratio) { progress.push_back(ratio); });
        return progress;
    }

private:
    // A deque, because adding to its end leaves the other lists in place: callbacks and tests hold
    // references to them while further loads begin.
    std::deque<std::vector<double>> loads_;
};

TEST_F(Assets, LargePagesTakeAFrameEachAndEveryLoadEndsOnce) {
    app.write("big/big.atlas", encodePack(packOf({"a", "b", "c"}, Pack::kMaxPageCells)));
    app.write("small/small.atlas", encodePack(packOf({"d"})));
    const auto& first = load("big");
    frames(2);
    // After two frames just one of the three pages is on the device, and the atlas is not to be
    // found until it is complete.
    EXPECT_EQ(device.liveTextures(), 1);
    EXPECT_FALSE(assets.hasAtlas("big"));

    // Queued while the first load is still under way; each must rise steadily and report its end
    // to its own callback once.
    const auto& second = load("small");
    frames(10);
    for (const auto& progress : {first, second}) {
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_EQ(std::ranges::count(progress, 1.0), 1);
    }
    EXPECT_LE(first.size(), 5u);
    EXPECT_EQ(device.liveTextures(), 4);

    const auto& again = load("big");
    frames(3);
    // The folder is loaded already, so nothing but the end is reported and no texture is made
    // twice.
    EXPECT_THAT(again, ElementsAre(1.0));
    EXPECT_EQ(device.liveTextures(), 4);
}

TEST_F(Assets, TheEndOfALoadMayBeginTheNextAndALostOwnerHearsNothing) {
    app.write("one/one.atlas", encodePack(packOf({"a"})));
    auto lost = std::make_unique<Object>();
    assets.loadQueue(*lost, [](double) { ADD_FAILURE(); });
    // The owner goes before any frame has passed, so its callback must be dropped, not called
    // late.
    lost.reset();
    const std::vector<double>* next = nullptr;
    // The queue is empty, so this load has only its end to report, and from within that call the
    // next one begins.
    assets.loadQueue(owner, [&](double) { next = &load("one"); });
    frames(3);
    EXPECT_THAT(*next, ElementsAre(1.0));
    EXPECT_TRUE(assets.hasAtlas("one"));
}

TEST_F(Assets, FindsTexturesByNameAndPrefixUntilTheirAtlasIsRemoved) {
    app.write("art/one.atlas", encodePack(packOf({"lid_02", "lid_00", "lip"})));
    app.write("art/two.atlas", encodePack(packOf({"lid_01"})));
    assets.loadNow("art");
    std::vector<std::string> names;
    for (const auto& texture : assets.getTextures("lid_")) names.push_back(texture->name);
    // The names come from two atlases and are written out of order, so the result has to be merged
    // and sorted. "lip" lacks the underscore of the prefix.
    EXPECT_THAT(names, ElementsAre("lid_00", "lid_01", "lid_02"));

    const TextureRef held = assets.getTexture("lip");
    // Atlas "one" has three pages and "two" has one, so one texture is left. The held reference
    // keeps its name and size readable, but not the page.
    assets.removeAtlas("one");
    EXPECT_EQ(device.liveTextures(), 1) << "a texture that is still held must not keep its page";
    EXPECT_EQ(held->size, (Vec2{10, 10}));
    EXPECT_FALSE(assets.getTexture("lip"));
    EXPECT_FALSE(assets.getSound("pop"));
    EXPECT_FALSE(assets.getFont("LCD"));
    EXPECT_THAT(lines("missing"), ElementsAre("lip", "pop", "LCD"));
}

TEST_F(Assets, OnlyLargeScreensGetTheLargestLevel) {
    const std::pair<platform::Screen, int> cases[] = {
        {{480, 720}, 4}, {{640, 960}, 4}, {{720, 1600}, 4}, {{1080, 1620}, 8}};
    for (const auto& [screen, side] : cases) {
        platform::Headless other({.screen = screen});
        // The page is 2 cells wide, so a side of 4 means 2 texels to a cell and a side of 8 means
        // 4. The screen of 720 by 1600 gets the smaller level though it is nearly as tall as the
        // last.
        EXPECT_EQ(AtlasBuilder(other.platform(), packOf({"a"})).nextPageTexels(), side * side);
    }
}

TEST_F(Assets, AMissingFolderOrBakedFileIsNamedAndTheLoadEnds) {
    app.write("assets/textures/1x/common/other.atlas", encodePack(packOf({"a"})));
    // Queued without a callback of its own; the load that follows takes both folders.
    assets.enqueue("nowhere");
    const auto& progress = load("assets/textures/1x/common");
    frames(3);
    EXPECT_THAT(progress, ElementsAre(1.0));
    EXPECT_THAT(lines("trace"), ElementsAre(HasSubstr("nowhere"), HasSubstr("tools.atlas")));
    EXPECT_TRUE(assets.hasAtlas("other"));
}

// One way to spoil a file: `apply` gets the bytes of a good pack and returns the bad ones, and
// `name` shows in a failure.
struct Damage {
    const char* name;
    std::string (*apply)(std::string bytes);
};

// The checksum of these is right: it is what they say that cannot be.
template <auto change>
std::string forged(std::string bytes) {
    // Encoding again after the change gives the new content a matching checksum, so the decoder
    // has to find the fault in the values themselves.
    Pack pack = decodePack(bytes);
    change(pack);
    return encodePack(pack);
}

std::string flipped(std::string bytes, size_t at) {
    // Flips a single bit, so the byte is sure to differ. `at` must lie within the bytes.
    bytes[at] ^= 0x40;
    return bytes;
}

void hugePage(Pack& pack) {
    pack.pages[0].width = 1 << 30;
}
void wrongPage(Pack& pack) {
    // The texels stay those of a page 2 cells wide. At 2 texels to a cell, 3 by 2 cells need 96
    // bytes where there are 64.
    pack.pages[0].width += 1;
}
void noSuchPage(Pack& pack) {
    // The pack has a single page, so 0 is the only valid index.
    pack.regions[0].page = 7;
}
void boneOfItself(Pack& pack) {
    // Bone 0 names itself as its parent, so following the parents upwards would not come to an
    // end.
    pack.armatures = {{.bones = {{.parent = 0}}}};
}
void noSuchBone(Pack& pack) {
    // The channel moves bone 3 of an armature that has no bones.
    pack.armatures = {{.animations = {{.channels = {{.bone = 3, .keys = {{}}}}}}}};
}

const Damage kDamages[] = {
    {"empty", [](std::string) { return std::string(); }},
    {"text", [](std::string) { return std::string("<html>Not found</html>"); }},
    {"cut in the header", [](std::string b) { return b.substr(0, 11); }},
    {"cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }},
    {"one byte short", [](std::string b) { return b.substr(0, b.size() - 1); }},
    {"too long", [](std::string b) { return b + '\0'; }},
    {"a count altered", [](std::string b) { return flipped(b, 19); }},
    {"a texel altered", [](std::string b) { return flipped(b, b.size() - 2); }},
    {"a huge page", forged<hugePage>},
    {"a page of another size", forged<wrongPage>},
    {"no such page", forged<noSuchPage>},
    {"a bone of itself", forged<boneOfItself>},
    {"no such bone", forged<noSuchBone>},
};

TEST_F(Assets, ADamagedFileOfAnyKindGivesOneLineAndTheRestIsLoaded) {
    const std::string whole = encodePack(packOf({"a"}));
    app.write("art/good.atlas", whole);
    for (const auto& [name, damage] : kDamages) {
        SCOPED_TRACE(name);
        // The same bytes under three extensions, so the loader of each kind meets the damage.
        for (const char* file : {"bad.atlas", "bad.font", "bad.wav"}) {
            app.write(std::string("art/") + file, damage(whole));
        }
        const auto& progress = load("art");
        frames(3);
        EXPECT_THAT(progress, ElementsAre(1.0));
        EXPECT_THAT(lines("trace"), ElementsAre(HasSubstr("bad.atlas"), HasSubstr("bad.font"),
                                                HasSubstr("bad.wav")));
        EXPECT_TRUE(ArmatureFactory().parse(damage(whole)));
        EXPECT_FALSE(assets.hasAtlas("bad"));
        EXPECT_TRUE(assets.hasAtlas("good"));
        EXPECT_EQ(device.liveTextures(), 1);
        // Clears up for the next kind of damage: the good atlas has to be loaded anew, and the
        // lines counted must be those of one round.
        assets.removeAtlas("good");
        device.clearLines();
    }
}

}  // namespace
}  // namespace engine
