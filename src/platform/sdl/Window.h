#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/Shell.h"
#include "platform/gles/Surface.h"

namespace platform {

/// The game's one window, with its OpenGL ES 3 context. SDL runs for as long as it exists.
class Window final : public Surface {
public:
    /// Throws `DeviceError` without a display or without OpenGL ES 3.
    Window(std::optional<Extent> picture, bool fullScreen, bool timedFrames);

    Screen screen() const { return screen_; }
    /// The size in the units of the mouse, which on a dense display are larger than pixels.
    Extent size() const;

    bool bind() override;
    void loseContext() override { context_.reset(); }
    Extent pixelSize() const override;
    void present() override;

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
    Screen screen_;
    bool timedFrames_;
};

}  // namespace platform
