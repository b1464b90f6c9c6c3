/*
 * Keeps a dimmed text window on the stage and adds lines to it. The window and its text field are
 * held per run, and the other methods reach them without a check, which is why init has to come
 * first.
 */
#include "game/parents/Log.h"

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"

namespace game {

namespace {

struct State {
    Ref<Node> window;
    Ref<TextField> textas;
};

}  // namespace

void Log::init(Node& stage, const Rect& area, double fontSize) {
    auto& window = stage.add();
    window.set({.x = area.x, .y = area.y, .touchable = false});
    window.add<Quad>(Rect{0, 0, area.width, area.height}, 0x000000).alpha = 0.7;
    auto& textas = window.add<TextField>("ui", fontSize);
    textas.setBox(area.size(), TextField::Align::Start, TextField::Align::End);
    perRun<State>() = {.window = window, .textas = textas};
}

bool Log::visible() {
    return perRun<State>().window->visible;
}

void Log::setVisible(bool visible) {
    Node& window = *perRun<State>().window;
    window.visible = visible;
    if (visible) window.toFront();
}

const std::string& Log::text() {
    return perRun<State>().textas->text();
}

void Log::append(const std::string& line) {
    // The text field is the only store of the log, so the whole text is set again for each line;
    // the first goes in without a line break before it.
    perRun<State>().textas->setText(text().empty() ? line : text() + '\n' + line);
}

}  // namespace game
