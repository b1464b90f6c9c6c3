#include "platform/sdl/WindowPlan.h"

namespace platform {

namespace {

/// The largest picture at which the art is still sharp.
constexpr Extent kLargestWindow{1080, 1620};
/// The backdrops reach far enough for every shape between these two.
constexpr Extent kWidestShape{3, 4};
constexpr Extent kTallestShape{9, 20};

Extent shrunkToFit(Extent size, Extent room) {
    const bool fits = size.width <= room.width && size.height <= room.height;
    return fits ? size : Letterbox::of(size, room).size;
}

}  // namespace

WindowPlan WindowPlan::windowed(std::optional<Extent> wanted, Extent desktop) {
    const Extent room{desktop.width * 9 / 10, desktop.height * 9 / 10};
    const Extent picture = wanted.value_or(shrunkToFit(kLargestWindow, room));
    return {.picture = picture, .window = shrunkToFit(picture, desktop)};
}

WindowPlan WindowPlan::fullScreen(std::optional<Extent> wanted, Extent monitor) {
    const Extent portrait{Letterbox::of(kWidestShape, monitor).size.width,
                          Letterbox::of(kTallestShape, monitor).size.height};
    return {.picture = wanted.value_or(portrait), .window = monitor};
}

}  // namespace platform
