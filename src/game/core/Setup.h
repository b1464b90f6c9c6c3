#pragma once

#include <string>
#include <string_view>

#include "game/core/Constants.h"

namespace game {

/// Which child is being treated, and the few other things that outlast a scene.
class Setup {
public:
    /// How far one child's features make way for an open mouth, and where its ears sit.
    struct Character {
        std::string_view id = Constants::CHAR_GIRL;
        double cold_mouthPos = 0;
        double dentist_mouthPos = 0;
        double dentist_mohairPos = 0;
        double dentist_nosePos = 0;
        double earYPos = 0;
        double dentist_mouthPos_eyebrowKof = 0.4;
    };

    /// The level of the stages' background loop.
    static constexpr double fonasSoundLevel = 1;

    /// Picks a child. An id that is none of the three changes nothing.
    static void setup(std::string_view id);
    static const Character& character();

    static bool isGirl() { return character().id == Constants::CHAR_GIRL; }
    static bool isBoy() { return character().id == Constants::CHAR_BOY; }
    static bool isAfro() { return character().id == Constants::CHAR_AFRO; }

    /// The one of three values that belongs to the current child.
    template <class T>
    static T byCharacter(T girl, T boy, T afro) {
        return isGirl() ? girl : isBoy() ? boy : afro;
    }

    /// Where the player is: "first", "char", "scene" or "child".
    static std::string& currentScene();
    /// Whether the dentist hands out the toothbrush rather than the plaque cleaner.
    static bool& toothBrush();
};

}  // namespace game
