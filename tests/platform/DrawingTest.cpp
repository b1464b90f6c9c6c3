// The display tree, drawn by the real renderer.

#include "engine/Runtime.h"
#include "engine/display/MaskedNode.h"
#include "engine/display/Quad.h"
#include "platform/PixelChecks.h"
#include "platform/headless/Headless.h"

namespace platform {
namespace {

using engine::Image;
using engine::Node;
using engine::Quad;
using engine::Rect;
using testing::AllOf;

constexpr double kQuarterTurn = engine::kPi / 2;

class DrawingTest : public testing::Test {
protected:
    std::shared_ptr<engine::Texture> texture(const Pixels& pixels) {
        // The page gets a way to read its pixels, not the pixels themselves. It holds its own copy
        // because it may be called long after this returns, and again once the graphics context is
        // lost; reads counts the calls.
        const auto page =
            std::make_shared<engine::TexturePage>(runtime.platform().renderer, [this, pixels] {
                ++reads;
                return std::vector{levelOf(pixels)};
            });
        return std::make_shared<engine::Texture>(
            engine::Texture{.page = page, .size = {20, 20}, .painted = {0, 0, 20, 20}});
    }

    /// 20 by 20: red and green above, blue and yellow below.
    std::shared_ptr<engine::Texture> quarters() {
        return texture(paintPixels(20, 20, [](int x, int y) {
            // Colours are 0xRRGGBB, so they move up by 8 bits to make room for a full alpha in the
            // lowest byte.
            return (y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kYellow)) << 8 | 0xFF;
        }));
    }

    /// A red sheet over the whole screen, behind a mask that is opaque, half so, then clear.
    Image& maskOverRed() {
        auto& masked = stage.add<engine::MaskedNode>("");
        masked.add<Quad>(Rect{0, 0, 100, 100}, kRed);
        // Columns 0 to 7 are opaque, 8 to 13 half so and 14 to 19 clear. The mask itself is
        // returned, for the test to move about.
        masked.mask().setTexture(texture(paintPixels(20, 20, [](int x, int) {
            return x < 8 ? 0x000000FFU : x < 14 ? 0x00000080U : 0U;
        })));
        return masked.mask();
    }

    // The runtime is built on the device and the stage lies in the runtime, so the three must stay
    // in this order.
    int reads = 0;
    Headless device{{.screen = {100, 100}}};
    engine::Runtime runtime{device.platform()};
    Node& stage = runtime.stage();
};

TEST_F(DrawingTest, APictureLandsOnExactlyItsPixelsTheRightWayUp) {
    stage.add<Image>(quarters()).setPosition({30, 10});

    // The picture covers 30 to 49 across and 10 to 29 down. The checks take its corners, the two
    // pixels either side of its middle, and pixels just outside, so being off by one shows.
    EXPECT_THAT(runtime.capture(),
                AllOf(Shows(30, 10, kRed), Shows(49, 10, kGreen), Shows(30, 29, kBlue),
                      Shows(49, 29, kYellow), Shows(39, 19, kRed), Shows(40, 20, kYellow),
                      Shows(29, 10, kWhite), Shows(30, 9, kWhite), Shows(50, 29, kWhite)));
}

TEST_F(DrawingTest, TransformsTurnAboutThePivotAndNest) {
    Node& parent = stage.add();
    parent.set({.x = 50, .y = 50, .scaleX = 2, .scaleY = 2});
    auto& image = parent.add<Image>(quarters());
    // With the pivot in the middle and the parent's scale of 2, the picture covers 30 to 69 each
    // way, whichever way it is turned.
    image.pivotX = image.pivotY = 10;

    // A positive turn is clockwise: red goes from the top left to the top right.
    image.rotation = kQuarterTurn;
    EXPECT_THAT(runtime.capture(), AllOf(Shows(67, 32, kRed), Shows(67, 67, kGreen),
                                         Shows(32, 32, kBlue), Shows(28, 32, kWhite)));

    image.rotation = 0;
    // A negative scale mirrors about the pivot, so red changes from left to right but stays at the
    // top.
    image.scaleX = -1;
    EXPECT_THAT(runtime.capture(), AllOf(Shows(67, 32, kRed), Shows(32, 67, kYellow)));
}

TEST_F(DrawingTest, TheStageIsScaledToTheScreenAndLiesUnderTheOverlay) {
    // 25 units fill 100 pixels, a factor of 4, so the red square of 10 reaches to pixel 39. The
    // overlay is not scaled, and the blue one ends at pixel 9.
    runtime.setStageSize({25, 25});
    runtime.overlay().add<Quad>(Rect{0, 0, 10, 10}, kBlue);
    stage.add<Quad>(Rect{0, 0, 10, 10}, kRed);

    EXPECT_THAT(runtime.capture(), AllOf(Shows(9, 9, kBlue), Shows(10, 10, kRed),
                                         Shows(39, 39, kRed), Shows(40, 40, kWhite)));
}

TEST_F(DrawingTest, TintAndAlphaMultiply) {
    // Black behind the picture keeps the white background out of the sums.
    stage.add<Quad>(Rect{0, 0, 100, 100}, kBlack);
    Node& parent = stage.add();
    auto& image = parent.add<Image>(quarters());

    image.tint = 0x80FF00;
    EXPECT_THAT(runtime.capture(),
                AllOf(Shows(5, 5, 0x800000), Shows(5, 15, kBlack), Shows(15, 15, 0x80FF00)));

    // The two alphas multiply to a quarter, so over black 0x80 becomes 0x20 and 0xFF becomes 0x40.
    parent.alpha = image.alpha = 0.5;
    EXPECT_THAT(runtime.capture(), Shows(15, 15, 0x204000));
}

TEST_F(DrawingTest, BlendModesJoinPremultipliedPixelsToTheScreen) {
    stage.add<Quad>(Rect{0, 0, 100, 100}, 0x4000FF);
    // The red is already multiplied by its alpha: 0x80 is full red at half strength.
    auto& halfRed = stage.add<Image>(texture(solidPixels(20, 0x80000080)));

    // In the normal blend the screen keeps 127/255 of itself: red is 0x80 + 0x20 = 0xA0 and blue
    // falls from 0xFF to 0x7F. The last case comes out like the additive one, because the screen's
    // own alpha is full.
    const std::pair<Blend, std::uint32_t> cases[] = {
        {kBlendNormal, 0xA0007F},
        {kBlendAdd, 0xC000FF},
        {kBlendOpaque, 0x800000},
        {{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha}, 0x20007F},
        {{BlendFactor::One, BlendFactor::DestinationAlpha}, 0xC000FF},
    };
    for (const auto& [blend, color] : cases) {
        halfRed.blend = blend;
        EXPECT_THAT(runtime.capture(), AllOf(Shows(5, 5, color), Shows(25, 5, 0x4000FF)));
    }
}

TEST_F(DrawingTest, AMaskShowsItsSiblingsWhereAndAsFarAsItIsOpaque) {
    Image& mask = maskOverRed();
    stage.add<Quad>(Rect{90, 90, 10, 10}, kBlue);

    // Doubled from 20 on, the mask is opaque up to 35, half so up to 47 and clear up to 59.
    // Outside it nothing of the sheet shows, while the blue square is not under the mask and
    // stays.
    mask.set({.x = 20, .y = 20, .scaleX = 2, .scaleY = 2});
    EXPECT_THAT(runtime.capture(),
                AllOf(Shows(22, 22, kRed), Shows(42, 58, 0xFF7F7F), Shows(55, 22, kWhite),
                      Shows(18, 22, kWhite), Shows(22, 18, kWhite), Shows(22, 62, kWhite),
                      Shows(95, 95, kBlue)));

    // The quarter turn lays the mask's columns out downwards, and with x at 60 it covers the same
    // square again. The bands now follow y, so the half opaque one is at 42 down.
    mask.x = 60;
    mask.rotation = kQuarterTurn;
    EXPECT_THAT(runtime.capture(),
                AllOf(Shows(55, 22, kRed), Shows(22, 42, 0xFF7F7F), Shows(22, 58, kWhite)));
}

TEST_F(DrawingTest, APictureOnAnAtlasPageShowsOnlyItsOwnPartAtItsTrimmedPlace) {
    const auto part = quarters();
    // The upper right quarter of the page, which is green. It is drawn 10 by 10 at (5, 5) within a
    // picture that still counts as 20 by 20, so it ends at pixel 14.
    part->uv = {0.5, 0, 0.5, 0.5};
    part->painted = {5, 5, 10, 10};
    stage.add<Image>(part);

    EXPECT_THAT(runtime.capture(), AllOf(Shows(5, 5, kGreen), Shows(14, 14, kGreen),
                                         Shows(4, 5, kWhite), Shows(14, 15, kWhite)));
}

TEST_F(DrawingTest, ALostContextIsFilledAgainFromTheSources) {
    maskOverRed();
    stage.add<Image>(quarters()).setPosition({50, 50});
    runtime.turn();
    // Pages are read only when they are first drawn: a turn reads none, and the capture reads two,
    // one for the mask and one for the picture.
    EXPECT_EQ(reads, 0);
    const Pixels before = runtime.capture();
    EXPECT_EQ(reads, 2);

    device.loseGraphicsContext();

    EXPECT_EQ(runtime.capture().rgba, before.rgba);
    // Each of the two pages is read once more, and no page more often than that.
    EXPECT_EQ(reads, 4);
}

}  // namespace
}  // namespace platform
