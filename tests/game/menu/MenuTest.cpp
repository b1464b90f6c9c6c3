/*
 * Plays through the menu by touch and back key: from the title to the choice of a child, into that
 * child's folder and on to a stage. MenuRig brings the game to a given step, and expectChoice and
 * expectFolderOf describe the two resting states that the tests return to. Many cases press again
 * while a slide or fade is still running, so the waits between touches are part of what is tested.
 */
#include <gmock/gmock.h>

#include "game/core/Game.h"
#include "game/menu/Papke.h"
#include "support/MenuRig.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both corner buttons are reached here, carbut in the folder and home at the choice, so a second
// quick tap could hit the button of the next step.
constexpr Vec2 kCorner{330, 40};

void expectChoice() {
    EXPECT_EQ(Setup::currentScene(), "char");
    for (const char* picture : {"folder_girl", "folder_boy", "folder_afro", "home"}) {
        EXPECT_TRUE(MenuRig::canTouch(picture)) << picture;
    }
    EXPECT_FALSE(MenuRig::canTouch("papke"));
    EXPECT_FALSE(sight::picture("carbut"));
}

// Holds once the folder has come to rest at (-3, 21); during the slide its position still differs.
void expectFolderOf(const std::string& child) {
    EXPECT_EQ(Setup::currentScene(), "scene");
    EXPECT_EQ(Setup::character().id, child);
    EXPECT_EQ(sight::one<Papke>()->position(), (Vec2{-3, 21}));
    EXPECT_TRUE(sight::picture(child + "Foto") && sight::picture(child + "Name"));
    EXPECT_TRUE(MenuRig::canTouch("carbut"));
    EXPECT_FALSE(sight::picture("home"));
}

class Menu : public testing::Test {
protected:
    Menu() { game.reachChoice(); }

    MenuRig game;
};

TEST_F(Menu, OnlyTheFirstChildTappedCounts) {
    expectChoice();
    game.tapOn("folder_afro");
    // Comes with no wait after the first tap, so it lands before the folder has opened and must
    // not replace the choice.
    game.tapOn("folder_boy");
    game.wait(2);
    expectFolderOf("afro");
}

TEST_F(Menu, BackStepsFromTheFolderToTheChoiceToTheTitle) {
    game.pickChild("girl");
    game.back();
    game.wait(2);
    expectChoice();
    game.back();
    game.wait(1);
    EXPECT_TRUE(game.canTouch("playbut"));
    // Zero means that the game used both back presses itself and left none to the device.
    EXPECT_EQ(game.device().defaultKeyActions(), 0);
    // The music was heard once, so it plays on through the steps back instead of starting anew.
    EXPECT_EQ(game.timesHeard("Doctor_muzikike"), 1);
    EXPECT_EQ(game.timesHeard("Doctor_atsiradimas"), 2);
}

TEST_F(Menu, TurningBackDuringTheSlideLeavesNothingOfTheFolder) {
    game.tapOn("folder_girl");
    // carbut can be touched before the folder has moved from x 400, which leaves a moment to turn
    // back before anything slides in.
    ASSERT_TRUE(game.waitUntil([] { return MenuRig::canTouch("carbut"); }));
    ASSERT_EQ(sight::one<Papke>()->x, 400) << "the folder has yet to come";
    game.tap(kCorner);
    game.wait(3);
    expectChoice();
    game.pickChild("boy");
    expectFolderOf("boy");
}

TEST_F(Menu, ACornerButtonTakesNoTouchUntilItShows) {
    // Finds a button by the texture of its image and returns the image's parent, the node that
    // takes the touch. The result is empty if no image has that texture.
    const auto buttonOf = [](std::string_view picture) {
        for (const Ref<Image>& image : sight::all<Image>()) {
            if (image->texture() && image->texture()->name == picture)
                return Ref<Node>(*image->parent());
        }
        return Ref<Node>();
    };
    game.tapOn("folder_girl");
    for (const std::string_view coming : {"carbut", "home"}) {
        SCOPED_TRACE(coming);
        // Looked up before the button shows, so that the wait below catches the first moment it
        // takes touches. In the second round this comes straight after the tap that leaves the
        // folder.
        const Ref<Node> button = buttonOf(coming);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->touchable);
        ASSERT_TRUE(game.waitUntil([&] { return button->touchable; }));
        EXPECT_GT(button->alpha, 0);
        game.tap(kCorner);
    }
    game.wait(2);
    EXPECT_TRUE(game.canTouch("playbut"));
}

TEST_F(Menu, ADoubleTapOnTheCornerStepsBackOnce) {
    game.pickChild("boy");
    game.tap(kCorner);
    game.wait(0.05);
    game.tap(kCorner);
    game.wait(2);
    expectChoice();
    // Stepping back keeps the last child chosen; the choice does not clear it.
    EXPECT_EQ(Setup::character().id, "boy");
}

TEST_F(Menu, ACardOpensNothingUnlessTheFingerLiftsOnIt) {
    game.pickChild("girl");
    game.down(0, game.pointOn("scenne_plaster"));
    // The finger goes down on one card and lifts on another, and neither may open. The first card
    // must also be back at its resting scale of 0.5.
    game.glide(0, game.pointOn("scenne_tooth"), 0.2);
    game.up(0);
    game.wait(1);
    expectFolderOf("girl");
    EXPECT_DOUBLE_EQ(sight::picture("scenne_plaster")->scaleX, 0.5);
    EXPECT_FALSE(sight::one<Papke>()->sceneSelected());
}

TEST_F(Menu, APickedStageOpensWhateverIsPressedNext) {
    game.pickChild("boy");
    // Taken before the pick, while the other card can still be reached.
    const Vec2 other = game.pointOn("scenne_rentgen");
    game.tapOn("scenne_plaster");
    game.back();
    // Once a stage is picked, the menu no longer uses the back key and the press goes to the
    // device.
    EXPECT_EQ(game.device().defaultKeyActions(), 1);
    for (const Vec2 point : {other, kCorner, kCorner}) {
        game.down(0, point);
        game.up(0);
    }
    // The presses are over before the switch, so the menu is still the scene here; the stage
    // follows during the wait below.
    EXPECT_EQ(Game::nextScene(), "menu");

    game.wait(2);
    EXPECT_EQ(Game::nextScene(), "child");
    EXPECT_EQ(game.timesHeard("Bakterijos_preload_long"), 1);
    EXPECT_THAT(game.device().soundingLoops(), ElementsAre("P_fonas"));

    game.back();
    ASSERT_TRUE(game.waitUntil([] { return static_cast<bool>(sight::one<Papke>()); }));
    EXPECT_EQ(sight::one<Papke>()->x, -3) << "after a stage the folder is there at once";
    game.wait(0.5);
    expectFolderOf("boy");
    EXPECT_THAT(game.device().soundingLoops(), ElementsAre("Doctor_muzikike"));
}

TEST(MenuEditions, ThePhotoLeadsBackOnlyWhereTheBackKeyDoesNot) {
    for (const bool promotion : {false, true}) {
        MenuRig game({.promotion = promotion});
        game.reachChoice();
        EXPECT_DOUBLE_EQ(sight::picture("home")->parent()->scaleX, promotion ? 0.3 : 0.4);
        game.pickChild("girl");
        // In the promotion edition the back key leaves the folder as it is, and the photo leads to
        // the choice. In the other edition the photo does nothing, and back is not pressed here
        // because it would leave the folder.
        if (promotion) game.back();
        EXPECT_EQ(Setup::currentScene(), "scene");
        game.tap(sight::centerOf(*sight::picture("girlFoto")));
        EXPECT_EQ(Setup::currentScene(), promotion ? "char" : "scene");
    }
}

TEST(MenuLayout, EveryBackdropFillsEveryScreenAndEveryCardIsInReach) {
    for (const platform::Screen screen : {platform::Screen{768, 1024}, {640, 960}, {1080, 2400}}) {
        SCOPED_TRACE(screen.height);
        MenuRig game({.screen = screen});
        game.reachTitle();
        game.tapOn("playbut");
        // Stops in the middle of the fade, while the menu's backdrop and the fade's own are both
        // on view.
        game.wait(0.3);
        const auto backdrops = sight::pictures("background_first");
        EXPECT_EQ(backdrops.size(), 2u) << "the menu's and the fade's";
        for (const auto& backdrop : backdrops) {
            const Rect painted =
                backdrop->transformTo(runtime().stage()).apply(backdrop->texture()->painted);
            // Holding the top left and bottom right corners of the stage is enough for a rectangle
            // to cover it whole.
            EXPECT_TRUE(painted.contains({}) && painted.contains(runtime().stageSize()));
        }
        game.wait(0.3);
        expectChoice();
        game.pickChild("afro");
        expectFolderOf("afro");
        const auto cards = sight::pictures("scenne_");
        EXPECT_EQ(cards.size(), 5u);
        // touchPoint must find a spot where the card itself can be touched, so a card that is
        // drawn but covered fails.
        for (const auto& card : cards) EXPECT_TRUE(sight::touchPoint(*card));
        EXPECT_THAT(game.lines("missing"), IsEmpty());
    }
}

}  // namespace
}  // namespace game
