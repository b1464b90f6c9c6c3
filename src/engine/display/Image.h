#pragma once

#include "engine/display/Node.h"

namespace engine {

/// A picture with the top-left corner of its canvas at the origin. Without a texture it is empty.
class Image : public Node {
public:
    explicit Image(TextureRef texture = nullptr) : texture_(std::move(texture)) {}
    explicit Image(std::string_view name) { setTexture(name); }

    const TextureRef& texture() const { return texture_; }
    void setTexture(TextureRef texture) { texture_ = std::move(texture); }
    void setTexture(std::string_view name);

    /// The size of the canvas, before any scaling.
    Vec2 size() const { return texture_ ? texture_->size : Vec2{}; }

protected:
    Rect canvas() const override { return {0, 0, size().x, size().y}; }
    void paint(Painter& painter, const Brush& brush) const override;

private:
    TextureRef texture_;
};

}  // namespace engine
