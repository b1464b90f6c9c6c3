/*
 * Shows a node's children through a hidden image child that serves as the mask. Painting works out
 * where each screen point falls on the mask's texture page and hands that mapping down in the
 * brush.
 */
#include "engine/display/MaskedNode.h"

namespace engine {

MaskedNode::MaskedNode(std::string_view texture) : mask_(addImage(texture, {.visible = false})) {}

void MaskedNode::paint(Painter& painter, const Brush& brush) const {
    const TextureRef& texture = mask_.texture();
    // Until the mask's page is ready the children are not drawn at all, rather than drawn
    // unmasked.
    if (!texture || !texture->page || texture->page->id() == 0) return;

    const Rect& uv = texture->uv;
    const Rect& painted = texture->painted;
    const Vec2 scale{uv.width / painted.width, uv.height / painted.height};
    // With painted x 10 and width 100, and uv x 0.5 and width 0.25, canvas x 60 lands at 0.475 +
    // 60 * 0.0025 = 0.625.
    const Matrix canvasToPage{
        scale.x, 0, 0, scale.y, uv.x - painted.x * scale.x, uv.y - painted.y * scale.y};
    const Matrix m = canvasToPage * (brush.toScreen * mask_.transform()).inverse();

    const auto f = [](double value) { return static_cast<float>(value); };
    const platform::Mask mask{texture->page->id(),
                              f(m.a),
                              f(m.b),
                              f(m.c),
                              f(m.d),
                              f(m.tx),
                              f(m.ty),
                              f(uv.x),
                              f(uv.y),
                              f(uv.right()),
                              f(uv.bottom())};
    Brush masked = brush;
    // The pointer is good only during this call; the painter copies the mask into its batch.
    masked.mask = &mask;
    Node::paint(painter, masked);
}

}  // namespace engine
