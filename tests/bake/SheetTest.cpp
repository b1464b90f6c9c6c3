/*
 * Checks the language of the art sheets, from expressions in double braces to shapes, repeats,
 * armatures and error messages. The first test evaluates expressions directly in a scope; the
 * others write sheets through the fixture, bake them and examine the packs or the error. Palettes
 * supply the names that differ between the children, so one sheet gives each child its own result.
 */
#include "art/Expression.h"
#include "bake/ArtFixture.h"

namespace bake {
namespace {

using Sheets = ArtFixture;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Sheets, ExpressionsAreWorkedOut) {
    const Palettes palettes(work / "art/palettes");
    // For the boy, skin is blue, girl and afro are false, and bow is unknown.
    Scope scope(palettes, "boy");
    // Leaves a = 3 and b = 6 for the cases below.
    assign("a = 3; b = a * 2;", scope);
    // Some results hang on a rule: 10 - 4 - 3 is worked out from the left, and bow, unknown here,
    // does no harm in a branch that is not taken. sin(pi) must print as 0 although floating point
    // leaves a tiny remainder.
    const std::pair<const char*, const char*> cases[] = {
        {"{{1 + 2 * 3 - -4}} {{10 - 4 - 3}} {{(a + b) % 4}} {{1 / 4}}", "11 3 1 0.25"},
        {"{{a < b && b <= 6}}{{!boy || a != 3}}{{skin == blue}}", "101"},
        {"{{girl ? bow : afro ? 1 : 'none'}} {{girl && bow > 1}}", "none 0"},
        {"{{'lid_' + pad(a, 2)}} {{pick(1, 'x', 'y')}}", "lid_03 y"},
        {"{{mix(red, '#00f', 0.5)}} {{lerp(2, 4, 0.5)}} {{clamp(9, 0, a)}}", "#800080 3 3"},
        {"{{sin(pi)}} {{max(1, b, a)}} {{floor(sqrt(pow(a, 2) + 1))}}", "0 6 3"},
    };
    for (const auto& [text, result] : cases) EXPECT_EQ(interpolate(text, scope), result);
    // Here bow is really evaluated and so fails. pick(2, 0, 1) asks for a third choice where only
    // 0 and 1 can be picked.
    for (const char* slip :
         {"{{bow}}", "{{1 +}}", "{{(1}}", "{{1 2}}", "{{1 / 0}}", "{{tan(1)}}", "{{pow(1)}}",
          "{{pick(2, 0, 1)}}", "{{red * 2}}", "{{'open}}", "{{a"}) {
        EXPECT_THROW(interpolate(slip, scope), SourceError) << slip;
    }
}

TEST_F(Sheets, AShapeTakesItsClipAndPaintFromTheVariablesAtEachUse) {
    // The delimiter svg is needed because url(#clip) followed by a quote would end a plain raw
    // string.
    sheet("shapes/bar.svg", R"svg(<defs><rect id="window" width="{{w}}" height="10"/>
        <g id="bar">
          <clipPath id="clip"><use href="#window"/></clipPath>
          <linearGradient id="paint"><stop stop-color="{{skin}}"/></linearGradient>
          <rect width="20" height="10" clip-path="url(#clip)" fill="url(#paint)"/>
        </g></defs>)svg");
    sheet("common/bars.svg", R"(<svg id="bar" viewBox="0 0 20 20">
        <use href="#bar" data-let="w = 5" data-palette="girl"/>
        <use href="#bar" data-let="w = 15" data-palette="boy" y="10"/></svg>)");
    bake();
    const auto pack = baked();
    // The first use is clipped at x = 5, so 2 is red and 10 is clear. The second, 10 lower, is
    // clipped at 15 and shows the boy's blue at x = 10. Both share the ids clip and paint, which
    // must therefore be resolved for each use.
    EXPECT_EQ(texel(pack, "bar", 2, 5), kRed);
    EXPECT_EQ(texel(pack, "bar", 10, 5), kClear);
    EXPECT_EQ(texel(pack, "bar", 10, 15), kBlue);
}

TEST_F(Sheets, FramesRepeatsAndConditionsFollowEachChild) {
    // i runs over 0, 1 and 2, and puts squares at x = 0, 10 and 20. The probes at x = 15 hit the
    // one with i = 1, which the condition drops from the girl's second frame but keeps for the
    // boy.
    sheet("child/dots.svg", R"svg(<svg id="dots{{frame}}" viewBox="0 0 30 10" data-frames="2">
        <rect data-repeat="i 3" data-if="i != t || boy" x="{{10 * i}}" width="10" height="10"
              fill="{{skin}}"/></svg>)svg");
    bake();
    const auto girl = baked("textures/1x/child1/children_parts1.atlas");
    EXPECT_EQ(texel(girl, "dots0", 15, 5), kRed);
    EXPECT_EQ(texel(girl, "dots1", 15, 5), kClear);
    EXPECT_EQ(texel(baked("textures/1x/child2/children_parts2.atlas"), "dots1", 15, 5), kBlue);
}

TEST_F(Sheets, ArmatureKeysCountFromTheRestPoseAndPivotsFromTheCorner) {
    using Data = engine::ArmatureData;
    // The key at 0.75 is written after the one at 1, but must take effect before it.
    sheet("armatures/germ.svg", R"(<svg id="arm" viewBox="-10 -20 30 30"/>
        <armature id="Germ"><bone id="arm" picture="arm" pivot="1 2" x="7" scale="2"/>
          <animation id="loop" length="0.4" loops="0"><track bone="arm" ease="linear">
            <key at="1" x="10" scale-x="2" rotation="90"/><key at="0.75" picture=""/>
          </track></animation></armature>)");
    bake();
    // Despite its ending, this file is a pack like the atlases, and holds the armatures.
    const Data germ = baked("swf/exp.png").armatures.at(0);
    // The pivot is measured from the corner of the viewBox: 1 + 10 = 11 and 2 + 20 = 22.
    EXPECT_EQ(germ.skins.at(0).pivotX, 11);
    EXPECT_EQ(germ.skins.at(0).pivotY, 22);
    std::vector<Data::Pose> poses;
    // The time is a fraction of the animation's length. Halfway to the key at 1, x is 7 + 10 / 2 =
    // 12, the rotation is 45 degrees or 0.785, and the horizontal scale is 3, between 2 at rest
    // and 4.
    germ.sample(germ.animation("loop"), 0.5, poses);
    EXPECT_THAT(poses.at(0),
                testing::ElementsAre(12, 0, testing::FloatNear(0.785, 0.001), 3, 2, 1, 0));
    germ.sample(germ.animation("loop"), 0.8, poses);
    // From 0.75 on, the empty picture name means that nothing is shown.
    EXPECT_EQ(poses.at(0)[Data::Skin], Data::kNone);
}

TEST_F(Sheets, ASlipNamesItsFileItsPictureAndItself) {
    const auto picture = [](const std::string& content) {
        return "<svg id='cup' viewBox='0 0 9 9'>" + content + "</svg>";
    };
    const std::pair<std::string, const char*> cases[] = {
        {picture("<g fill='{{skin}}'/>"), "picture 'cup': {{skin}}: unknown name 'skin'"},
        {picture("<g data-if='1 +'/>"), "picture 'cup': {{1 +}}"},
        {picture("<use href='#lid'/>"), "picture 'cup': nothing is called #lid"},
        {picture("<g fill='url(#tea)'/>"), "picture 'cup': nothing is called #tea"},
        {picture("<g id='a'><use href='#a'/></g>"), "uses itself"},
        {picture("") + picture(""), "picture 'cup' is already in"},
        {"<svg id='logo' viewBox='0 0 9 9'/>", "picture 'logo' is already in"},
        {"<svg id='cup'/>", "picture 'cup': needs a viewBox"},
        {"\n<svg>", "slip.svg:2"},
        {"<armature id='A'><bone picture='leg'/></armature>", "no picture is called 'leg'"},
        {"<armature id='A'><bone rotate='3'/></armature>", "armature 'A': <bone> has no rotate"},
        {"<font id='F' line-height='9'><glyphs family='No Such' size='9'/></font>", "installed"},
    };
    // Gives the logo case a picture in another sheet to clash with.
    sheet("menu/title.svg", "<svg id='logo' viewBox='0 0 9 9'/>");
    for (const auto& [content, message] : cases) {
        // Each case overwrites the same sheet, so no earlier slip can cause the next error.
        sheet("common/slip.svg", content);
        EXPECT_THAT([&] { bake(); },
                    ThrowsMessage<SourceError>(AllOf(HasSubstr("slip.svg"), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace bake

// The system's font library keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker finds this function by its C name. Only leaks with libfontconfig in their
    // call stack are hidden.
    return "leak:libfontconfig";
}
