#pragma once

#include "platform/gles/Surface.h"

namespace platform {

/// A surface in memory, made through EGL without a display.
class OffscreenSurface final : public Surface {
public:
    explicit OffscreenSurface(Extent size);
    ~OffscreenSurface() override;
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    bool bind() override;
    void loseContext() override;
    Extent pixelSize() const override { return size_; }
    void present() override;

private:
    Extent size_;
    // EGL's handles; its header stays out of ours.
    void* display_ = nullptr;
    void* config_ = nullptr;
    void* buffer_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
