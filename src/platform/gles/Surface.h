#pragma once

#include "platform/gles/Letterbox.h"

namespace platform {

/// Something to draw on with OpenGL ES 3: a window, or a buffer that nobody sees.
class Surface {
public:
    virtual ~Surface() = default;

    /// Makes the surface's context current. True if that is a new context, without any objects:
    /// the first, or one that replaces a lost one. Throws `DeviceError` if none can be had.
    virtual bool bind() = 0;
    /// Gives the context up as lost, so that the next `bind` makes another.
    virtual void loseContext() = 0;

    virtual Extent pixelSize() const = 0;
    virtual void present() = 0;
};

}  // namespace platform
