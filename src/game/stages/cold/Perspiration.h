#pragma once

#include "game/core/Engine.h"

namespace game {

/// A bead of sweat that swells, runs down and falls, again and again.
class PerspirationDrop : public Node {
public:
    PerspirationDrop();

    void start();
    /// A bead that is on its way runs to its end.
    void stop() { started_ = false; }

private:
    void swell();

    Image& drop_;
    Timeline cycle_{*this};
    bool started_ = false;
};

/// The fever's sweat: six beads on the forehead and the cheeks, each in its own time.
class Perspiration : public Node {
public:
    Perspiration();

    void start();
    void stop();

private:
    struct Bead {
        PerspirationDrop& drop;
        Handle firstSwell;
    };

    std::vector<Bead> beads_;
    bool started_ = false;
};

}  // namespace game
