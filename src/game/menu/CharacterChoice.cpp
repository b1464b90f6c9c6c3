/*
 * Builds one button for each row of a table and moves the buttons between the desk and a point
 * beyond the left edge. A tap on any of them comes out as one signal that carries the row's child
 * id. Both slides find their buttons by position among the children, so the table and the children
 * must stay in the same order.
 */
#include "game/menu/CharacterChoice.h"

#include <iterator>
#include <string>

#include "game/core/Constants.h"
#include "game/menu/MainButton.h"

namespace game {

namespace {

struct File {
    std::string_view child;
    Pose rest;
    double slideInX;
    double slideDelay;
};

/// In the order of the buttons, from the back.
constexpr File kFiles[] = {
    {.child = Constants::CHAR_GIRL, .rest = {112.65, 186.35}, .slideInX = 112, .slideDelay = 0.4},
    {.child = Constants::CHAR_AFRO,
     .rest = {280.94, 183.53, 0.1},
     .slideInX = 280,
     .slideDelay = 0.5},
    {.child = Constants::CHAR_BOY, .rest = {195.63, 388.91}, .slideInX = 195.63, .slideDelay = 0.3},
};
constexpr double kAwayX = -400;

void slide(Node& button, const File& file, double x, Ease ease) {
    button.stopTweens();  // a slide that is still waiting would undo this one
    // The delays stagger the files: the third row sets out at 0.3 and arrives at 1.1, the second
    // sets out at 0.5 and arrives at 1.3.
    button.tween(button, 0.8).x(x).ease(ease).delay(file.slideDelay);
}

}  // namespace

CharacterChoice::CharacterChoice() {
    for (const File& file : kFiles) {
        auto& button = add<MainButton>("folder_" + std::string(file.child), 0.9);
        button.set(file.rest);
        // `file` can be captured by reference because the table outlives the loop.
        button.triggered.listen(*this, [this, &file] { tapped.dispatch(file.child); });
    }
}

void CharacterChoice::slideIn() {
    for (std::size_t i = 0; i < std::size(kFiles); ++i) {
        children()[i]->x = kAwayX;
        slide(*children()[i], kFiles[i], kFiles[i].slideInX, Ease::BackOut);
    }
}

void CharacterChoice::slideOut() {
    for (std::size_t i = 0; i < std::size(kFiles); ++i) {
        slide(*children()[i], kFiles[i], kAwayX, Ease::BackIn);
    }
}

}  // namespace game
