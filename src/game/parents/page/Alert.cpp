/*
 * Builds a small dialog around its own centre: a panel, a title, a message and a pair of picture
 * buttons, each holding the work to do when tapped.
 */
#include "game/parents/page/Alert.h"

#include "engine/input/Pointer.h"
#include "game/parents/Lettering.h"

namespace game {

Alert::Alert(const std::string& title, const std::string& message, Choice left, Choice right) {
    addImage("alert/panel", {.anchor = kCenter});
    addLabel(*this, title, {-120, -72, 240, 40}, 28, kWhite);
    addText(*this, {-116, -18, 232, 72}, 22, kInk).setText(message);
    addButton("alert/left", -59, std::move(left));
    addButton("alert/right", 59, std::move(right));
    show();
    center();
}

void Alert::addButton(std::string_view picture, double x, Choice choice) {
    auto& button = add();
    button.setPosition({x, 88});
    button.addImage(picture, {.anchor = kCenter});
    addLabel(button, choice.label, {-46, -21, 92, 34}, 28, kWhite);
    // The alert is disposed before the action runs, so an action may close the page or start over
    // without this alert still in the way.
    const auto choose = [this, action = std::move(choice.action)] {
        dispose();
        action();
    };
    onPointer(button, *this,
              {.press = [&button] { button.setScale(0.95); },
               .release = [&button] { button.setScale(1); },
               .tap = choose});
}

}  // namespace game
