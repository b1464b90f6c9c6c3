#pragma once

#include <optional>
#include <unordered_map>

#include "platform/Renderer.h"
#include "platform/gles/QuadPipeline.h"
#include "platform/gles/Surface.h"

namespace platform {

/// Draws with OpenGL ES 3, one call a batch. A surface of another shape than the screen gets black
/// bars, and a lost context is filled again from the textures' sources.
class GlesRenderer final : public Renderer {
public:
    /// What the renderer makes lives in the surface's context, and goes when the surface does.
    GlesRenderer(Surface& surface, Extent screen);

    TextureId createTexture(TextureSource source) override;
    void destroyTexture(TextureId texture) override;
    bool watched() const override { return true; }
    void draw(const DrawList& list) override;
    Pixels capture(const DrawList& list) override;

private:
    struct Texture {
        TextureSource source;
        unsigned name = 0;  ///< OpenGL's; zero while there is no picture
    };

    void bindContext();
    unsigned nameOf(TextureId texture) const;
    void paint(const DrawList& list, Extent target);

    Surface& surface_;
    Extent screen_;
    std::optional<QuadPipeline> pipeline_;
    std::unordered_map<TextureId, Texture> textures_;
    TextureId lastTexture_ = 0;
};

}  // namespace platform
