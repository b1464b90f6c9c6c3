/*
 * Checks the layout of text by the places of the quads that a field draws. The fixture bakes a
 * font of plain squares, so each expected place can be worked out by hand. Covered are fields that
 * grow with their text, fields with a fixed box, and a font that is missing.
 */
#include "engine/display/TextField.h"

#include "engine/assets/AssetFixture.h"

namespace engine {
namespace {

using Align = TextField::Align;
using Places = std::vector<Vec2>;

/// Has a font of square letters, in which "b" moves up to an "a" by half its width.
class TextFields : public AssetFixture {
protected:
    TextFields() {
        // Pictures are named by font and code point: 97 is a, 98 is b and 261 is ą. The space gets
        // an advance but no picture, so it takes up room and draws nothing.
        Pack pack = packOf({"mono/97", "mono/98", "mono/261"});
        FontData font{.name = "mono", .lineHeight = 10, .kerning = {{{'a', 'b'}, -5}}};
        for (const char32_t letter : std::u32string(U"ab ą")) font.glyphs[letter] = {.advance = 10};
        pack.fonts = {font};
        app.write("fonts/mono.font", encodePack(pack));
        assets.loadNow("fonts");
    }

    static Places lettersOf(const TextField& field) {
        Places places;
        for (const Rect& quad : quadsOf(field)) places.push_back(quad.origin());
        return places;
    }
};

TEST_F(TextFields, WithoutABoxTheyAreAsLargeAsTheirText) {
    auto& field = run.stage().add<TextField>("mono", 20, "ab\xFF\xC4z\ną");
    // At size 20 all measures double: b stands at 20 - 10 = 10 and the second line at 20. The two
    // stray bytes, which are not valid UTF-8, and the z, which the font lacks, leave no gap.
    EXPECT_EQ(lettersOf(field), (Places{{0, 0}, {10, 0}, {0, 20}}));
    EXPECT_EQ(field.bounds(), (Rect{0, 0, 30, 40}));
    field.setText("a");
    field.setSize(5);
    EXPECT_EQ(quadsOf(field), (std::vector<Rect>{{0, 0, 5, 5}}));
}

TEST_F(TextFields, ABoxBreaksAlignsAndDropsLines) {
    struct Case {
        const char* text;
        Align align;
        Places letters;
    };
    // The box holds three letters by two lines, and the alignment applies both across and down.
    // Lines break at a space, which then takes no room, or inside a word that is too long. "a", an
    // empty line and "aa" make three lines: aligned to the start the last one is dropped, aligned
    // to the end the first one is.
    const Case cases[] = {
        {"a", Align::Center, {{10, 5}}},
        {"a aa", Align::Start, {{0, 0}, {0, 10}, {10, 10}}},
        {"aaa a", Align::Start, {{0, 0}, {10, 0}, {20, 0}, {0, 10}}},
        {"aaaa", Align::End, {{0, 0}, {10, 0}, {20, 0}, {20, 10}}},
        {"a\n\naa", Align::Start, {{0, 0}}},
        {"a\n\naa", Align::End, {{10, 10}, {20, 10}}},
    };
    for (const auto& [text, align, letters] : cases) {
        auto& field = run.stage().add<TextField>("mono", 10, text);
        field.setBox({30, 20}, align, align);
        EXPECT_EQ(lettersOf(field), letters) << text;
    }
}

TEST_F(TextFields, AMissingFontShowsNothing) {
    // The field can still be created and drawn; the missing font is reported once by name.
    EXPECT_THAT(quadsOf(run.stage().add<TextField>("gone", 10, "a")), testing::IsEmpty());
    EXPECT_THAT(lines("missing"), testing::ElementsAre("gone"));
}

}  // namespace
}  // namespace engine
