/*
 * Sets up an EGL display, a config and an in-memory pixel buffer once, in the constructor, and
 * creates the context only when bind finds none. Losing the context leaves display and buffer in
 * place, so a later bind can start afresh on them. Failures in setting up or binding throw a
 * DeviceError.
 */
#include "platform/headless/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

#include "platform/DeviceError.h"

namespace platform {

namespace {

void require(bool success) {
    if (!success) throw DeviceError("cannot draw off screen: EGL offers no OpenGL ES 3");
}

/// All surfaces of the process share the display, so none of them terminates it.
EGLDisplay openDisplay() {
    EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Without the surfaceless platform the default display serves; if that is missing too,
    // eglInitialize fails and require throws.
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    require(eglInitialize(display, nullptr, nullptr));
    return display;
}

}  // namespace

OffscreenSurface::OffscreenSurface(Extent size) : size_(size), display_(openDisplay()) {
    constexpr std::array kWanted{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked as well.
    require(eglChooseConfig(display_, kWanted.data(), &config_, 1, &found) && found == 1);

    const std::array shape{EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    buffer_ = eglCreatePbufferSurface(display_, config_, shape.data());
    require(buffer_ != EGL_NO_SURFACE);
}

OffscreenSurface::~OffscreenSurface() {
    loseContext();
    eglDestroySurface(display_, buffer_);
}

bool OffscreenSurface::bind() {
    const bool fresh = context_ == EGL_NO_CONTEXT;
    if (fresh) {
        constexpr std::array kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, kVersion.data());
        require(context_ != EGL_NO_CONTEXT);
    }
    if (eglGetCurrentContext() != context_) {
        require(eglMakeCurrent(display_, buffer_, buffer_, context_));
    }
    return fresh;
}

void OffscreenSurface::loseContext() {
    if (context_ == EGL_NO_CONTEXT) return;
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    context_ = EGL_NO_CONTEXT;
}

void OffscreenSurface::present() {
    // A pixel buffer has nothing to swap; this waits until the drawing is finished.
    eglWaitClient();
}

}  // namespace platform
