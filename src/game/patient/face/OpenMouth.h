#pragma once

#include "engine/display/MaskedNode.h"
#include "game/core/Engine.h"

namespace game {

/// A wide-open mouth, which a stage shows in place of the expression mouth and fills with teeth and
/// germs of its own. What is inside keeps its size; the lips open over it like a curtain.
class OpenMouth : public Node {
public:
    OpenMouth();

    /// Opens wide in 0.4 s, with an "aaa".
    void open();
    /// Closes to a small round in 0.3 s.
    void close();

private:
    Image& lips_;
    MaskedNode& inside_;

public:
    /// What is seen between the lips. It has the same origin as the whole.
    Node& mouth;

protected:
    /// Lets a node with the mouth's origin grow and shrink with the lips.
    void moveWithLips(Node& node) { withLips_.emplace_back(node); }

private:
    std::vector<Ref<Node>> withLips_;
};

}  // namespace game
