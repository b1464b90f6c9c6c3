/*
 * Holds the current child's measurements and two values that scenes share in one per-run record.
 * setup() copies a row of the constant table into it. The accessors return references into that
 * record, so a write through currentScene() or toothBrush() is what later callers read.
 */
#include "game/core/Setup.h"

#include "game/core/Engine.h"

namespace game {

namespace {

constexpr Setup::Character kCharacters[] = {
    {.id = Constants::CHAR_GIRL,
     .cold_mouthPos = -15,
     .dentist_mouthPos = -60,
     .dentist_mohairPos = -20,
     .dentist_nosePos = 0,
     .earYPos = -35,
     .dentist_mouthPos_eyebrowKof = 0.7},
    {.id = Constants::CHAR_BOY,
     .cold_mouthPos = -30,
     .dentist_mouthPos = -60,
     .dentist_mohairPos = 0,
     .dentist_nosePos = -10,
     .earYPos = -25,
     .dentist_mouthPos_eyebrowKof = 0.6},
    {.id = Constants::CHAR_AFRO,
     .cold_mouthPos = -30,
     .dentist_mouthPos = -64,
     .dentist_mohairPos = 0,
     .dentist_nosePos = -10,
     .earYPos = -38,
     .dentist_mouthPos_eyebrowKof = 0.8},
};

struct State {
    // Until setup() finds a match, this holds the struct's defaults: the girl's id, but offsets of
    // 0 and a factor of 0.4.
    Setup::Character character;
    std::string currentScene;
    bool toothBrush = false;
};

}  // namespace

void Setup::setup(std::string_view id) {
    for (const Character& character : kCharacters) {
        if (character.id == id) perRun<State>().character = character;
    }
}

const Setup::Character& Setup::character() {
    return perRun<State>().character;
}

std::string& Setup::currentScene() {
    return perRun<State>().currentScene;
}

bool& Setup::toothBrush() {
    return perRun<State>().toothBrush;
}

}  // namespace game
