/*
 * Checks the sizes chosen for a portrait picture on various desktops, and the turning of SDL
 * events into the game's own. The event tests feed hand-made SDL events to a translator that is
 * new for each test and remembers what is pressed and whether the game is active, so the order of
 * calls within a test matters. An empty result means that the game gets no event.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/WindowPlan.h"

namespace platform {
namespace {

using Kind = Event::Kind;

TEST(WindowPlanTest, AWindowIsPortraitAndFitsTheDesktop) {
    // 972 is nine tenths of 1080, and 648 two thirds of that. Nine tenths of 2160 would be 1944,
    // but the window is expected to stop at 1080 by 1620.
    EXPECT_EQ(WindowPlan::windowed({}, {1920, 1080}).picture, (Extent{648, 972}));
    EXPECT_EQ(WindowPlan::windowed({}, {3840, 2160}).window, (Extent{1080, 1620}));

    // A size asked for stays the size of the picture; only the window shrinks, here by 1080 / 2400
    // = 0.45, which turns 1080 columns into 486.
    const auto tooTall = WindowPlan::windowed(Extent{1080, 2400}, {1920, 1080});
    EXPECT_EQ(tooTall.picture, (Extent{1080, 2400}));
    EXPECT_EQ(tooTall.window, (Extent{486, 1080}));
}

TEST(WindowPlanTest, FullScreenCoversWhatAPortraitPictureCan) {
    // The shape is held between 3:4 and 9:20: 1080 rows give 810 columns, 1080 by 1920 lies within
    // the range, and 900 columns reach no further than 2000 rows.
    EXPECT_EQ(WindowPlan::fullScreen({}, {1920, 1080}).picture, (Extent{810, 1080}));
    EXPECT_EQ(WindowPlan::fullScreen({}, {1080, 1920}).picture, (Extent{1080, 1920}));
    EXPECT_EQ(WindowPlan::fullScreen({}, {900, 3000}).picture, (Extent{900, 2000}));
}

/// The picture is shown at half its size, with a bar of 340 on either side.
class EventTranslatorTest : public testing::Test {
protected:
    std::optional<Event> feed(const SDL_Event& event) {
        return translator_.translate(event, {1000, 480});
    }
    std::optional<Event> button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        return feed({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    std::optional<Event> motion(int x, int y) {
        return feed({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
    }
    std::optional<Event> finger(Uint32 type, SDL_FingerID id) {
        // SDL gives finger positions as fractions of the window: these are (500, 120) there and
        // (320, 240) in the picture.
        return feed({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.5, .y = 0.25}});
    }
    std::optional<Event> key(SDL_Keycode code, Uint8 repeat = 0) {
        return feed({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }
    std::optional<Event> window(Uint8 change) {
        return feed({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }

    static std::tuple<Kind, double, double> what(const std::optional<Event>& event) {
        // value() is evaluated first and throws on an empty result, so the test fails before
        // event-> is reached.
        return {event.value().kind, event->x, event->y};
    }

private:
    EventTranslator translator_{{640, 960}};
};

TEST_F(EventTranslatorTest, TheMouseIsAFingerWhileItsLeftButtonIsDownOnThePicture) {
    EXPECT_FALSE(motion(400, 100));
    EXPECT_FALSE(button(SDL_MOUSEBUTTONDOWN, 400, 100, SDL_BUTTON_RIGHT));
    // Column 339 is the last one of the left bar.
    EXPECT_FALSE(button(SDL_MOUSEBUTTONDOWN, 339, 100));
    EXPECT_FALSE(button(SDL_MOUSEBUTTONUP, 400, 100));

    // (350 - 340) * 2 = 20, and 100 * 2 = 200.
    EXPECT_EQ(what(button(SDL_MOUSEBUTTONDOWN, 350, 100)), std::tuple(Kind::FingerDown, 20, 200));
    // Beyond the picture, at its edge, as the game holds a pointer there.
    EXPECT_EQ(what(motion(0, 5000)), std::tuple(Kind::FingerMove, 0, 960));
    EXPECT_EQ(what(button(SDL_MOUSEBUTTONUP, 500, 0)), std::tuple(Kind::FingerUp, 320, 0));
    EXPECT_FALSE(motion(400, 100));
}

TEST_F(EventTranslatorTest, EachFingerKeepsANumberOfItsOwn) {
    // Cut to 32 bits, this id would be 0 and clash with the first finger's.
    constexpr SDL_FingerID kHuge = SDL_FingerID{1} << 32;
    const auto first = finger(SDL_FINGERDOWN, 0);
    const int second = finger(SDL_FINGERDOWN, kHuge).value().finger;
    const int mouse = button(SDL_MOUSEBUTTONDOWN, 500, 0).value().finger;

    EXPECT_EQ(what(first), std::tuple(Kind::FingerDown, 320, 240));
    EXPECT_EQ((std::set{first->finger, second, mouse}.size()), 3);
    EXPECT_EQ(finger(SDL_FINGERUP, 0).value().finger, first->finger);
    EXPECT_EQ(finger(SDL_FINGERMOTION, kHuge).value().finger, second);
}

TEST_F(EventTranslatorTest, LosingFocusTakesTheFingersButOnlyMinimisingDeactivates) {
    finger(SDL_FINGERDOWN, 1);
    EXPECT_EQ(window(SDL_WINDOWEVENT_FOCUS_LOST).value().kind, Kind::FingersLost);
    EXPECT_FALSE(finger(SDL_FINGERMOTION, 1));
    // Losing focus did not deactivate the game, so there is nothing to activate again.
    EXPECT_FALSE(window(SDL_WINDOWEVENT_RESTORED));

    EXPECT_EQ(window(SDL_WINDOWEVENT_MINIMIZED).value().kind, Kind::Deactivate);
    // Minimising has already deactivated the game, so a second notice must not do it twice.
    EXPECT_FALSE(feed({.type = SDL_APP_WILLENTERBACKGROUND}));
    EXPECT_EQ(window(SDL_WINDOWEVENT_RESTORED).value().kind, Kind::Activate);
}

TEST_F(EventTranslatorTest, EscapeAndBackAreOneKeyThatDoesNotRepeat) {
    EXPECT_EQ(key(SDLK_ESCAPE).value().key, kBackKey);
    EXPECT_EQ(key(SDLK_AC_BACK).value().key, kBackKey);
    EXPECT_FALSE(key(SDLK_ESCAPE, 1));
    EXPECT_FALSE(key(SDLK_SPACE));
}

}  // namespace
}  // namespace platform
