#pragma once

#include <vector>

#include "engine/display/Node.h"

namespace engine {

/// Delivers the touches of one display tree. A touch stays with the node on which it began and
/// bubbles up from there; if that node is disposed, its nearest surviving ancestor inherits it.
class TouchRouter {
public:
    explicit TouchRouter(Node& root) : root_(root) {}

    /// Returns whether the finger landed on anything.
    bool press(int finger, Vec2 position);
    /// Fingers that this tree does not hold are ignored.
    void move(int finger, Vec2 position);
    void lift(int finger);
    void liftAll();

    bool idle() const { return fingers_.empty(); }

private:
    struct Finger {
        int id;
        Vec2 position;
        std::vector<Ref<Node>> path;  ///< the target, then its ancestors

        void aimAt(Node* target);
        Node* target() const;
    };

    Finger* find(int id);
    void deliver(Finger& finger, Phase phase);

    Node& root_;
    std::vector<Finger> fingers_;  ///< in the order they landed
};

}  // namespace engine
