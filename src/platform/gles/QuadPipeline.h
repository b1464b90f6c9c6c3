#pragma once

#include <vector>

#include "platform/Renderer.h"
#include "platform/gles/Letterbox.h"

namespace platform {

/// The shaders and buffers that turn quads into pixels. They belong to the context that was current
/// when they were made, and go with it.
class QuadPipeline {
public:
    explicit QuadPipeline(Extent screen);

    void setVertices(const std::vector<Vertex>& vertices);
    /// Draws one batch of those vertices with OpenGL's textures of these names.
    void draw(const Batch& batch, unsigned texture, unsigned maskTexture) const;

private:
    void reserveIndices(std::size_t quads);
    void useMask(const Mask& mask, unsigned texture) const;

    unsigned plain_;
    unsigned masked_;
    int maskTransform_;
    int maskBounds_;
    std::size_t indexedQuads_ = 0;
};

}  // namespace platform
