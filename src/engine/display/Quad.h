/*
 * Draws a solid rectangle whose colour is the node's tint, so the brush already carries it;
 * children are painted after it, on top, and inherit the same tint.
 */
#pragma once

#include "engine/display/Node.h"

namespace engine {

/// A solid rectangle.
class Quad : public Node {
public:
    Quad(const Rect& rect, std::uint32_t color) : rect_(rect) { tint = color; }

protected:
    Rect canvas() const override { return rect_; }

    void paint(Painter& painter, const Brush& brush) const override {
        painter.rectangle(rect_, brush);
        Node::paint(painter, brush);
    }

private:
    Rect rect_;
};

}  // namespace engine
