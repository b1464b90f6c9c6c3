/*
 * Draws one textured square through GlesRenderer on an offscreen surface and compares single
 * pixels with the colour expected there. Two tests read the picture that capture returns; the last
 * reads the window's own pixels, which also show scaling and bars. Opaque white inside the picture
 * means that nothing was drawn there.
 */
#include "platform/gles/GlesRenderer.h"

#include <GLES3/gl3.h>

#include "platform/PixelChecks.h"
#include "platform/headless/OffscreenSurface.h"

namespace platform {
namespace {

class GlesRendererTest : public testing::Test {
protected:
    static DrawList square(TextureId texture, float side) {
        constexpr std::array<std::uint8_t, 4> kPlain{255, 255, 255, 255};
        return {.vertices = {{0, 0, 0, 0, kPlain},
                             {side, 0, 1, 0, kPlain},
                             {0, side, 0, 1, kPlain},
                             {side, side, 1, 1, kPlain}},
                .batches = {{.texture = texture, .quadCount = 1}}};
    }

    Pixels shot(TextureId texture, float side = 32) {
        return renderer.capture(square(texture, side));
    }

    TextureId texture(std::vector<Pixels> levels) {
        // The loader keeps its own copy of the pictures, so it can run after this function has
        // returned, and more than once.
        return renderer.createTexture([levels] {
            std::vector<TextureLevel> readers;
            for (const Pixels& level : levels) readers.push_back(levelOf(level));
            return readers;
        });
    }

    // Declared before the renderer that is built on it, and so destroyed after it.
    OffscreenSurface surface{{256, 128}};
    GlesRenderer renderer{surface, {64, 64}};
};

TEST_F(GlesRendererTest, TakesTheSmallestLevelThatNeedsHardlyAnyMagnifying) {
    const TextureId levels = texture(
        {solidPixels(64, 0xFF0000FF), solidPixels(32, 0x00FF00FF), solidPixels(16, 0x0000FFFF)});

    // At side 36 the 32-pixel level would be magnified 1.125 times, so the 64-pixel one is
    // expected. Below 16 no smaller level is left to take.
    for (const auto& [side, color] : {std::pair{64.0F, kRed},
                                      {36, kRed},
                                      {32, kGreen},
                                      {19, kGreen},
                                      {16, kBlue},
                                      {6, kBlue}}) {
        EXPECT_THAT(shot(levels, side), Shows(2, 2, color)) << side;
    }
}

TEST_F(GlesRendererTest, DrawsNothingForATextureThatIsGoneOrUnreadable) {
    const TextureId destroyed = texture({solidPixels(4, 0xFF0000FF)});
    renderer.destroyTexture(destroyed);
    // Claims 64 by 64 pixels, which take 16384 bytes, but holds 4.
    const TextureId cutShort = texture({{.width = 64, .height = 64, .rgba = {255, 0, 0, 255}}});

    for (const TextureId bad : {destroyed, cutShort, texture({})}) {
        EXPECT_THAT(shot(bad), Shows(2, 2, kWhite)) << bad;
    }
}

TEST_F(GlesRendererTest, ScalesThePictureBetweenBlackBarsInAWindowOfAnotherShape) {
    DrawList list = square(texture({solidPixels(4, 0xFF0000FF)}), 32);
    // Moves both left corners far outside, so that red would spill into the left bar unless
    // drawing is clipped to the picture.
    list.vertices[0].x = list.vertices[2].x = -100;
    renderer.capture(list);  // must leave no trace in what follows
    renderer.draw(list);

    Pixels window = paintPixels(256, 128, [](int, int) { return 0U; });
    glReadPixels(0, 0, 256, 128, GL_RGBA, GL_UNSIGNED_BYTE, window.rgba.data());
    // glReadPixels puts the bottom row first. The picture doubles to 128 and fills columns 64 to
    // 191; the square ends before column 64 + 32 * 2 = 128.
    constexpr int kTopRow = 127;
    EXPECT_THAT(window, testing::AllOf(Shows(63, kTopRow, kBlack), Shows(64, kTopRow, kRed),
                                       Shows(127, kTopRow, kRed), Shows(128, kTopRow, kWhite),
                                       Shows(64, 0, kWhite), Shows(192, kTopRow, kBlack)));
}

}  // namespace
}  // namespace platform
