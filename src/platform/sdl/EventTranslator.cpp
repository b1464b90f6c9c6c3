/*
 * Turns one SDL event into at most one game event. Mouse and touch both end in `point`, which maps
 * window positions onto the letterboxed picture and keeps a finger number for each press until it
 * is released or the window loses focus. Changes of window and app state share one active flag, so
 * that the game hears only of real changes. The window's size comes with each call, because the
 * letterbox is worked out anew for every position.
 */
#include "platform/sdl/EventTranslator.h"

#include <algorithm>

namespace platform {

namespace {

using Kind = Event::Kind;

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace},
    {SDLK_DELETE, EditKey::Delete},
    {SDLK_RETURN, EditKey::Enter},
    {SDLK_KP_ENTER, EditKey::Enter},
    {SDLK_TAB, EditKey::Tab},
    {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},
    {SDLK_UP, EditKey::Up},
    {SDLK_DOWN, EditKey::Down},
    {SDLK_HOME, EditKey::Home},
    {SDLK_END, EditKey::End},
    {SDLK_PAGEUP, EditKey::PageUp},
    {SDLK_PAGEDOWN, EditKey::PageDown},
};

// Editing keys pass with their automatic repeats, so that holding Backspace goes on deleting. Back
// counts once per press, however long it is held.
std::optional<Event> keyDown(const SDL_KeyboardEvent& key) {
    for (const auto& [code, edit] : kEditKeys) {
        if (key.keysym.sym == code) return Event{.kind = Kind::Edit, .key = static_cast<int>(edit)};
    }
    const bool back = key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
    if (!back || key.repeat) return std::nullopt;
    return Event{.kind = Kind::KeyDown, .key = kBackKey};
}

}  // namespace

std::optional<Event> EventTranslator::translate(const SDL_Event& event, Extent window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::FingerDown : Kind::FingerUp,
                         event.button.x, event.button.y, window);
        // Motion is passed on whether or not the button is down; `point` drops it when no press is
        // being tracked.
        case SDL_MOUSEMOTION:
            return mouse(Kind::FingerMove, event.motion.x, event.motion.y, window);
        case SDL_FINGERDOWN: return touch(Kind::FingerDown, event.tfinger, window);
        case SDL_FINGERMOTION: return touch(Kind::FingerMove, event.tfinger, window);
        case SDL_FINGERUP: return touch(Kind::FingerUp, event.tfinger, window);
        case SDL_KEYDOWN: return keyDown(event.key);
        case SDL_TEXTINPUT: return Event{.kind = Kind::Text, .text = event.text.text};
        // The vertical sign is turned round: a `preciseY` of 1, away from the user, becomes -1.
        case SDL_MOUSEWHEEL:
            return Event{
                .kind = Kind::Wheel, .x = event.wheel.preciseX, .y = -event.wheel.preciseY};
        case SDL_WINDOWEVENT: return windowChange(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return setActive(false);
        case SDL_APP_DIDENTERFOREGROUND: return setActive(true);
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return Event{.kind = Kind::Quit};
        default: return std::nullopt;
    }
}

std::optional<Event> EventTranslator::mouse(Kind kind, int x, int y, Extent window) {
    // The mouse has a fixed key under SDL's own mouse id, so it shares the map with real fingers
    // without being taken for one.
    return point(kind, {SDL_MOUSE_TOUCHID, 0}, x, y, window);
}

std::optional<Event> EventTranslator::touch(Kind kind, const SDL_TouchFingerEvent& touch,
                                            Extent window) {
    // SDL gives touches as fractions of the window, so 0.5 in a window 800 wide becomes 400, the
    // same unit as the mouse's.
    return point(kind, {touch.touchId, touch.fingerId}, static_cast<double>(touch.x) * window.width,
                 static_cast<double>(touch.y) * window.height, window);
}

std::optional<Event> EventTranslator::point(Kind kind, Pointer pointer, double x, double y,
                                            Extent window) {
    const Letterbox box = Letterbox::of(picture_, window);
    // Takes off the bar, then scales: with a box 640 wide that starts at 80 and a picture 320
    // wide, window x 400 becomes (400 - 80) * 320 / 640 = 160.
    x = (x - box.left) * picture_.width / box.size.width;
    y = (y - box.top) * picture_.height / box.size.height;

    if (kind == Kind::FingerDown) {
        const bool onPicture = x >= 0 && x < picture_.width && y >= 0 && y < picture_.height;
        // A press on the bars is never tracked, and a second press of a pointer that is already
        // down is dropped. That one still uses up a number, so numbers can skip but do not come
        // back.
        if (!onPicture || !fingers_.try_emplace(pointer, ++lastFinger_).second) return std::nullopt;
    }
    const auto finger = fingers_.find(pointer);
    // Moves and releases count only after an accepted press. This drops a hovering mouse and a
    // drag that began on the bars.
    if (finger == fingers_.end()) return std::nullopt;

    const Event event{.kind = kind,
                      .finger = finger->second,
                      .x = heldOnScreen(x, picture_.width),
                      .y = heldOnScreen(y, picture_.height)};
    // Erased only after the event has taken its number, as erasing invalidates `finger`.
    if (kind == Kind::FingerUp) fingers_.erase(finger);
    return event;
}

std::optional<Event> EventTranslator::windowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
        // With the map empty, late moves and releases of these fingers are dropped in `point`;
        // each needs a new press, which gets a new number.
        case SDL_WINDOWEVENT_FOCUS_LOST: fingers_.clear(); return Event{.kind = Kind::FingersLost};
        case SDL_WINDOWEVENT_MINIMIZED: return setActive(false);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return setActive(true);
        case SDL_WINDOWEVENT_CLOSE: return Event{.kind = Kind::Quit};
        default: return std::nullopt;
    }
}

std::optional<Event> EventTranslator::setActive(bool active) {
    // Stores the new state and compares the old one. The flag starts as true, so a window restored
    // before it was ever minimised reports nothing, and being minimised and then sent to the
    // background gives one `Deactivate`.
    if (std::exchange(active_, active) == active) return std::nullopt;
    return Event{.kind = active ? Kind::Activate : Kind::Deactivate};
}

}  // namespace platform
