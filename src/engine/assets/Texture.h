#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "platform/Renderer.h"

namespace engine {

/// One texture of the renderer, shared by the pictures that are packed on it.
class TexturePage {
public:
    TexturePage(platform::Renderer& renderer, platform::TextureSource source)
        : renderer_(renderer), id_(renderer.createTexture(std::move(source))) {}
    ~TexturePage() { release(); }
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    /// Zero once released.
    platform::TextureId id() const { return id_; }

    /// Gives the memory back now. Images that still show this page keep their size but go blank.
    void release() {
        if (id_ != 0) renderer_.destroyTexture(id_);
        id_ = 0;
    }

private:
    platform::Renderer& renderer_;
    platform::TextureId id_;
};

/// A named picture on a page.
struct Texture {
    std::string name;
    std::shared_ptr<TexturePage> page;  ///< none for a picture with nothing on it
    Vec2 size;                          ///< the canvas, which layout and hit tests go by
    Rect painted;                       ///< what the page holds of it: trimmed, or with bleed
    Rect uv{0, 0, 1, 1};                ///< where `painted` lies on the page
    bool opaque = false;                ///< no pixel of `painted` lets anything through
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace engine
