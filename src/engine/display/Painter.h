#pragma once

#include <cstdint>

#include "engine/assets/Texture.h"
#include "platform/Renderer.h"

namespace engine {

/// What a node inherits from its ancestors when it is drawn.
struct Brush {
    Matrix toScreen;
    double red = 1, green = 1, blue = 1, alpha = 1;
    platform::Blend blend;
    const platform::Mask* mask = nullptr;

    /// Multiplies the colour by 0xRRGGBB.
    void tint(std::uint32_t color);
};

/// Turns the pictures of a frame into as few batches as their order allows.
class Painter {
public:
    void begin(Vec2 screenSize);
    void picture(const Texture& texture, const Brush& brush);
    void rectangle(const Rect& rect, const Brush& brush);

    const platform::DrawList& list() const { return list_; }

private:
    void quad(platform::TextureId texture, const Rect& rect, const Rect& uv, bool opaque,
              const Brush& brush);

    Rect screen_;
    platform::DrawList list_;
};

}  // namespace engine
