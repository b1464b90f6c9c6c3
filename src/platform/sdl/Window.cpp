#include "platform/sdl/Window.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <string>

#include "platform/DeviceError.h"
#include "platform/sdl/WindowPlan.h"

namespace platform {

namespace {

constexpr const char* kTitle = "Get Well Soon!";
constexpr Extent kSmallestWindow{80, 120};

[[noreturn]] void fail(const std::string& problem) {
    throw DeviceError(problem + " (" + SDL_GetError() + ")");
}

void setHints() {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // A finger must not count twice, and the click that brings the window forward is a touch too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Minimising can end the game, so a mere loss of focus must not cause it.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

bool driverAsked() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && *asked;
}

/// For want of a display SDL falls back on drivers that show nothing. That must be asked for.
bool invisibleByAccident() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !driverAsked();
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool isAbsolute(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/';
}

/// Whether a Wayland display may be there. Where none can be, SDL's mere look for one makes
/// Wayland's library complain about XDG_RUNTIME_DIR, which then reads as the reason why no window
/// opened.
bool waylandMayBeThere() {
    return isSet("WAYLAND_SOCKET") || isAbsolute("XDG_RUNTIME_DIR") ||
           isAbsolute("WAYLAND_DISPLAY");
}

/// The one driver worth a look when no other kind of display can be there, if there is one.
const char* onlyDriverThere() {
    if (waylandMayBeThere()) return nullptr;
    return isSet("DISPLAY") ? "x11" : "KMSDRM";  // without a desktop's display, the console's
}

void askForPlainGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto color : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(color, 8);
    }
    for (const auto unused : {SDL_GL_ALPHA_SIZE, SDL_GL_DEPTH_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(unused, 0);
    }
}

WindowPlan planFor(std::optional<Extent> picture, bool fullScreen) {
    SDL_Rect room{};
    if ((fullScreen ? SDL_GetDisplayBounds : SDL_GetDisplayUsableBounds)(0, &room) != 0) {
        fail("cannot measure the display");
    }
    return (fullScreen ? WindowPlan::fullScreen : WindowPlan::windowed)(picture, {room.w, room.h});
}

/// A context that tells when it has been reset, if the driver has such.
SDL_GLContext createContext(SDL_Window* window) {
    for (const auto onReset :
         {SDL_GL_CONTEXT_RESET_LOSE_CONTEXT, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, onReset);
        if (SDL_GLContext context = SDL_GL_CreateContext(window)) return context;
    }
    fail("the graphics driver offers no OpenGL ES 3");
}

}  // namespace

Window::Video::Video() {
    setHints();
    const char* only = driverAsked() ? nullptr : onlyDriverThere();
    if (only) SDL_SetHint(SDL_HINT_VIDEODRIVER, only);
    const bool opened = SDL_Init(SDL_INIT_VIDEO) == 0 && !invisibleByAccident();
    if (only) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (opened) return;
    SDL_Quit();
    throw DeviceError("there is no display to open a window on");
}

Window::Window(std::optional<Extent> picture, bool fullScreen, bool timedFrames)
    : timedFrames_(timedFrames) {
    const WindowPlan plan = planFor(picture, fullScreen);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    askForPlainGles3();
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   plan.window.width, plan.window.height, flags));
    if (!window_) fail("cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_StopTextInput();

    const double density = picture ? 1.0 : static_cast<double>(pixelSize().height) / size().height;
    screen_.width = static_cast<int>(std::lround(plan.picture.width * density));
    screen_.height = static_cast<int>(std::lround(plan.picture.height * density));
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        screen_.dpi = dpi;
    }
}

Extent Window::size() const {
    Extent size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

bool Window::bind() {
    if (context_) return false;
    context_.reset(createContext(window_.get()));
    if (timedFrames_) {
        SDL_GL_SetSwapInterval(0);
        return true;
    }
    // In step with the display, but where possible a late frame is shown at once.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return true;
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
    if (timedFrames_) glFinish();
}

Extent Window::pixelSize() const {
    Extent size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

}  // namespace platform
