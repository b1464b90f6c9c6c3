#include "engine/input/Pointer.h"

namespace engine {

namespace {

/// Whether a finger there would land on the node now, which an overlay above it would prevent.
bool isOver(Node& node, Vec2 position) {
    Node* root = &node;
    while (root->parent()) root = root->parent();
    const Node* hit = root->hitTest(position);
    return hit && node.contains(*hit);
}

}  // namespace

Handle onPointer(Node& node, Object& owner, PointerHandlers handlers) {
    return node.touched.listen(owner, [&node, handlers = std::move(handlers)](TouchEvent& event) {
        const Touch& touch = event.touch;
        if (touch.phase == Phase::Began && handlers.press) handlers.press();
        if (touch.phase != Phase::Ended || !isOver(node, touch.position)) return;
        event.stopped = handlers.stopsTap;
        if (handlers.release) handlers.release();
        if (handlers.tap) handlers.tap();
    });
}

}  // namespace engine
