#pragma once

#include <SDL_events.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/Shell.h"
#include "platform/gles/Letterbox.h"

namespace platform {

/// Turns SDL's events into the game's. The mouse is one more finger, which cannot leave the
/// picture.
class EventTranslator {
public:
    explicit EventTranslator(Extent picture) : picture_(picture) {}

    /// Nothing for an event that means nothing to the game.
    std::optional<Event> translate(const SDL_Event& event, Extent window);

private:
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    std::optional<Event> mouse(Event::Kind kind, int x, int y, Extent window);
    std::optional<Event> touch(Event::Kind kind, const SDL_TouchFingerEvent& touch, Extent window);
    std::optional<Event> point(Event::Kind kind, Pointer pointer, double x, double y,
                               Extent window);
    std::optional<Event> windowChange(const SDL_WindowEvent& change);
    std::optional<Event> setActive(bool active);

    Extent picture_;
    std::map<Pointer, int> fingers_;
    int lastFinger_ = 0;
    bool active_ = true;
};

}  // namespace platform
