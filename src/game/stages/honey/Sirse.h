#pragma once

#include "game/core/Engine.h"

namespace game {

/// A wasp. It drifts on the spot until it is sent flying, and a touch knocks it down.
class Sirse : public Node {
public:
    /// The loop that sounds while a wasp is about the room.
    static constexpr std::string_view kBuzz = "sirse_sound";

    Sirse();

    void beatWings();
    /// Crosses the room from side to side, up and down, for ever.
    void initFlyingAround();

    bool removed() const { return removed_; }

private:
    void turnWings(double seconds);
    void drift();
    void riseOrSink();
    void knockDown();

    Node& inner_;
    Image& leftWing_;
    Image& rightWing_;
    Handle wingBeat_;
    double wingSpeed_ = 50;
    double swing_ = 1;  ///< the side of its line that it last made for: -1 above, 1 below
    bool removed_ = false;
};

}  // namespace game
