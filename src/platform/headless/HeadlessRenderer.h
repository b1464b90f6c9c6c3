#pragma once

#include <map>
#include <optional>

#include "platform/Renderer.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/headless/OffscreenSurface.h"

namespace platform {

/// A renderer that nobody watches. The first screenshot brings up the real one off screen, and a
/// picture is read only when a screenshot shows it, so that runs without any stay fast.
class HeadlessRenderer final : public Renderer {
public:
    explicit HeadlessRenderer(Extent screen) : screen_(screen) {}

    int liveTextures() const { return static_cast<int>(textures_.size()); }
    void loseContext();

    TextureId createTexture(TextureSource source) override;
    void destroyTexture(TextureId texture) override;
    bool watched() const override { return false; }
    void draw(const DrawList&) override {}
    Pixels capture(const DrawList& list) override;

private:
    struct Texture {
        TextureSource source;
        std::optional<TextureId> real;
    };

    TextureId realTexture(TextureId texture);

    Extent screen_;
    std::map<TextureId, Texture> textures_;
    TextureId lastTexture_ = 0;
    std::optional<OffscreenSurface> surface_;
    std::optional<GlesRenderer> real_;
};

}  // namespace platform
