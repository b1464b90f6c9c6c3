#pragma once

#include <initializer_list>

#include "game/core/Engine.h"

namespace game {

/// Something that is stuck in the patient and has to be pulled. Its inner piece follows the finger
/// only part of the way, along its own x axis, until it comes out; from then on it follows freely.
class PullOut : public Node {
public:
    bool removed() const { return removed_; }

protected:
    struct Resistance {
        double damping;  ///< the share of the finger's way that the piece goes
        double maxPull;  ///< how far it has to go to come out
    };

    explicit PullOut(Resistance resistance);

    /// Lets the inner piece be taken. Until then it does not answer.
    void allowPull();
    /// Ends the pull for good, also under a finger; no release follows.
    void forbidPull() { touches_.cancel(); }

    /// The finger has landed. By default the piece swells a little.
    virtual void onGrab();
    /// The finger has landed or moved; called before anything follows from that.
    virtual void onFinger(const Touch&) {}
    /// The piece, still in, stands `pull` from its seat.
    virtual void stretch(double /*pull*/) {}
    virtual void onComeOut() = 0;
    /// Let go while still in. By default the piece slides back into its seat.
    virtual void springBack();
    /// Let go after it came out. It takes no more touches.
    virtual void onRelease() = 0;

    /// Turns the whole ailment so that the pull runs towards the finger.
    void turnToward(const Touch& touch);

    /// The part that comes out, and the only one that takes touches.
    Ref<Node> inner;

private:
    void follow(const Touch& touch);
    void pull(Vec2 finger);

    Resistance resistance_;
    Handle touches_;
    std::optional<Vec2> grabPoint_;
    bool removed_ = false;
};

/// Appends a shake: a tenth of a second to each of the angles in turn.
void addWobble(Timeline& timeline, Node& node, std::initializer_list<double> angles);

}  // namespace game
