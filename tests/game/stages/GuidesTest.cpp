/*
 * Plays each treatment until a guided tool appears, lays the tool on its guide picture and checks
 * that it is taken and sits where the guide was, for every character.
 */
#include <gtest/gtest.h>

#include "play/Treatments.h"

namespace game {
namespace {

struct Guided {
    const Treatment& treatment;
    std::string_view picture;
    std::string_view guide;
};

const Guided kGuided[] = {
    {kCold, "thermometer/new_thermo", "thermometer/new_thermo_white"},
    {kCold, "seawater/seawater_bottle", "seawater/seawater_white"},
    {kDentist, "syringe/syringe_back", "syringe/siluet"},
};

void expectSeatedOnGuide(const Guided& guided, std::string_view character) {
    Player player;
    ASSERT_TRUE(player.enter(character, guided.treatment));
    ASSERT_TRUE(
        player.treatUntil(guided.treatment, [&] { return !!sight::picture(guided.picture); }));
    player.wait(2.5);
    Image& picture = *sight::picture(guided.picture);
    ASSERT_TRUE(player.grab(picture.parent()));
    player.wait(0.5);

    const Image& guide = *sight::picture(guided.guide);
    const Node& holder = *guide.parent();
    // Measures an image's middle in the space of the guide's parent, so a parent that moves during
    // the wait does not count as an error. The guide's middle is read before the release, as the
    // promise that the tool must keep to within 3 units.
    const auto middle = [&holder](const Image& image) {
        return holder.fromStage(image.toStage(image.size() / 2));
    };
    const Vec2 promised = middle(guide);
    player.layOn(picture, guide);
    player.up(0);
    player.wait(1);

    ASSERT_TRUE(holder.contains(picture));
    EXPECT_LT((middle(picture) - promised).length(), 3);
}

TEST(Guides, AToolLaidOnItsGuideIsTakenAndSitsThere) {
    for (const Guided& guided : kGuided) {
        for (const std::string_view character : kCharacters) {
            SCOPED_TRACE(testing::Message() << guided.guide << ", " << character);
            expectSeatedOnGuide(guided, character);
        }
    }
}

}  // namespace
}  // namespace game
