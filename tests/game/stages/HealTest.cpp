/*
 * Plays every visit, a pair of treatment and character, from start to finish by touch, then checks
 * the applause, the missing resources and the loops left sounding.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "support/Visits.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

platform::Screen chosenScreen() {
    platform::Screen screen;
    if (const char* size = std::getenv("GETWELL_SCREEN")) {
        // Reads a size such as 720x1600; without the variable the default screen stays.
        std::sscanf(size, "%dx%d", &screen.width, &screen.height);
    }
    return screen;
}

class Heal : public testing::TestWithParam<Visit> {};

TEST_P(Heal, FromTheTitleToTheFolderByTouchAlone) {
    const auto [treatment, character] = GetParam();
    Player player({.screen = chosenScreen()});

    ASSERT_TRUE(player.enter(character, *treatment));
    const bool healed = player.heal(*treatment);
    // The picture is taken before the assertion ends the test.
    if (!healed) player.show("stuck");
    ASSERT_TRUE(healed);

    EXPECT_EQ(player.timesHeard("P_plojimai"), 1);
    EXPECT_THAT(player.lines("missing"), IsEmpty());
    EXPECT_THAT(player.device().soundingLoops(), ElementsAre("Doctor_muzikike"));
}

INSTANTIATE_TEST_SUITE_P(Stages, Heal, everyVisit(), nameOfVisit);

}  // namespace
}  // namespace game
