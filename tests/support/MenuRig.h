#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "engine/display/TextField.h"
#include "game/core/Setup.h"
#include "game/menu/FristScene.h"
#include "game/parents/KidLock.h"
#include "support/GameRig.h"
#include "support/Sight.h"

namespace game {

/// The whole game, with the steps that lead through its title, gate and menu.
class MenuRig : public GameRig {
public:
    using GameRig::GameRig;

    /// Where the picture of that name can be touched. If it cannot, the test fails.
    static Vec2 pointOn(std::string_view picture) {
        const Ref<Image> image = sight::picture(picture);
        const auto point = image ? sight::touchPoint(*image) : std::nullopt;
        EXPECT_TRUE(point) << picture << " is out of reach";
        return point.value_or(Vec2{});
    }
    static bool canTouch(std::string_view picture) {
        const Ref<Image> image = sight::picture(picture);
        return image && sight::touchPoint(*image);
    }
    void tapOn(std::string_view picture) { tap(pointOn(picture)); }

    void reachTitle() {
        ASSERT_TRUE(waitUntil([] { return canTouch("playbut"); }));
    }
    void reachChoice() {
        reachTitle();
        tapOn("playbut");
        wait(0.6);
    }
    void pickChild(const std::string& child) {
        tapOn("folder_" + child);
        wait(2);
    }

    /// Taps the close button of a page's title bar, and waits for it to act.
    void closePage() {
        tapOn("gate/close");
        wait(0.2);
    }

    static bool gateOpen() { return static_cast<bool>(sight::one<KidLock>()); }

    /// Reads the gate's question, works it out, and finds a button with the right or a wrong
    /// answer.
    static Vec2 gateAnswer(bool right) {
        const auto texts = sight::all<TextField>();
        int first = 0, signedSecond = 0;
        for (const auto& text : texts) {
            if (text->text().ends_with("=?"))
                std::istringstream(text->text()) >> first >> signedSecond;
        }
        for (const auto& text : texts) {
            const bool number = text->text().find_first_not_of("0123456789") == std::string::npos;
            if (number && (text->text() == std::to_string(first + signedSecond)) == right) {
                return sight::centerOf(*text->parent());
            }
        }
        ADD_FAILURE() << "the gate offers no such answer";
        return {};
    }

    /// The analytics events so far, as the trace log tells them.
    std::vector<std::string> events() const {
        constexpr std::string_view kLead = "[LOG] logevent ";
        std::vector<std::string> names;
        for (const std::string& line : lines("trace")) {
            if (!line.starts_with(kLead)) continue;
            names.push_back(line.substr(kLead.size(), line.size() - kLead.size() - 1));
        }
        return names;
    }
};

}  // namespace game
