/*
 * Puts the number gate to the test on its own, apart from the title's entrance. Gate adds a
 * KidLock to the overlay and collects its reports as words in one string, so order and number can
 * be compared at once. The lock reports but does not close itself, which lets one opening take
 * several taps.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/MenuRig.h"

namespace game {
namespace {

/// A gate of the test's own over the title, which notes what it reports.
class Gate : public MenuRig {
public:
    explicit Gate(platform::Screen screen = {}) : MenuRig({.screen = screen}) {
        reachTitle();
        lock = runtime().overlay().add<KidLock>();
    }

    // show has to come before center, since centring a hidden lock leaves it where it is.
    void open() {
        lock->show();
        lock->setup([this] { reports += "pass "; }, [this] { reports += "fail "; });
        lock->center();
    }

    Ref<KidLock> lock;
    std::string reports;
};

TEST(KidLock, PassesTheRightAnswerToEveryQuestionAndNoOther) {
    Gate gate;
    std::set<std::string> prompts;
    std::set<std::pair<double, double>> rightPlaces;
    // Sixty openings must between them bring up all seven questions and put the right answer in
    // all six places.
    for (int opening = 0; opening < 60; ++opening) {
        gate.open();
        for (const auto& text : sight::all<TextField>()) {
            if (text->text().ends_with("=?")) prompts.insert(text->text());
        }
        const Vec2 right = gate.gateAnswer(true);
        // Rounded so that tiny differences in position do not count as new places.
        rightPlaces.emplace(std::round(right.x), std::round(right.y));

        std::string expected;
        for (const auto& button : sight::pictures("gate/answer")) {
            const Vec2 place = sight::centerOf(*button);
            // The six answers are told apart by place: the one within 5 units of the right answer
            // must pass, the others fail.
            expected += distance(place, right) < 5 ? "pass " : "fail ";
            gate.tap(place);
        }
        // Empties the reports for the next opening while comparing them.
        ASSERT_EQ(std::exchange(gate.reports, ""), expected);
    }
    EXPECT_EQ(prompts.size(), 7u);
    EXPECT_EQ(rightPlaces.size(), 6u);
}

TEST(KidLock, FailsOnTheCloseButtonAndTheVeilButNotOnThePanelOrASlip) {
    Gate gate;
    gate.open();
    gate.tap({192, 240});
    // The right answer is pressed, but the finger slides onto the panel before it lifts, so
    // nothing is reported.
    gate.down(0, gate.gateAnswer(true));
    gate.glide(0, {192, 240}, 0.1);
    gate.up(0);
    EXPECT_EQ(gate.reports, "");

    gate.tapOn("gate/close");
    // This point and the next lie one unit inside opposite corners of the window that a 640 by 960
    // screen shows.
    gate.tap({33, 17});
    gate.tap({351, 495});
    EXPECT_EQ(gate.reports, "fail fail fail ");
}

TEST(KidLock, GrowsOnSmallScreensAndAlwaysFitsUnderItsVeil) {
    // The third number is the density in pixels per inch. A 720 by 960 screen has a diagonal of
    // 1200 pixels, 5 inches at 240; 1080 by 1440 gives 1800 pixels, 9 inches at 200.
    const struct {
        platform::Screen screen;
        double scale;
    } kCases[] = {
        {{640, 960, 326}, 1.5},           {{480, 800, 240}, 1.25},
        {{768, 1024, 132}, 1024 / 960.0}, {{720, 960, 240}, 1.3},  // exactly five inches
        {{1080, 1440, 200}, 1.5},                                  // exactly nine
        {{432, 960, 300}, 1.5},                                    // 9:20, the tightest fit
    };
    for (const auto& [screen, scale] : kCases) {
        SCOPED_TRACE(screen.width);
        Gate gate(screen);
        gate.lock->center();
        EXPECT_EQ(gate.lock->position(), Vec2{}) << "centred while hidden";

        gate.open();
        EXPECT_DOUBLE_EQ(gate.lock->scaleX, scale);
        // The bounds take in the veil, so they must match the screen exactly at whatever scale the
        // panel has.
        const Rect bounds = gate.lock->bounds();
        EXPECT_NEAR(distance(bounds.origin(), {}), 0, 0.01);
        EXPECT_NEAR(distance(bounds.size(), runtime().screenSize()), 0, 0.01);
    }
}

}  // namespace
}  // namespace game
