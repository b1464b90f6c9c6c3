#pragma once

#include <functional>

#include "game/core/Engine.h"

namespace game {

/// Something that follows the gaze point, which it is given in stage coordinates.
template <class T>
concept ICursorMoveable = requires(T& follower, Vec2 point) {
    follower.update(point);
};

/// The gaze engine. Every 30 ms it eases the gaze point towards the player's finger and hands it to
/// its followers, and counts down to the next blink and sneeze. A head gesture takes the point over
/// for a moment and drives it along a fixed path, and the whole head goes with it.
class CursorMovement {
public:
    template <ICursorMoveable Follower>
    static void registerObject(Follower& follower) {
        followers().listen(follower, [&follower](Vec2 point) { follower.update(point); });
    }

    /// Starts ticking, at once. `center` is where the gaze comes to rest.
    static void startTimer(Vec2 center);
    /// Ends any gesture and pause. The gaze point and the blink countdown go on in the next stage.
    static void stopTimer();

    /// Sets the target of the gaze, in stage coordinates; a point beyond the window counts as the
    /// nearest point of its edge.
    static void updatePosition(Vec2 point);
    static Vec2 destPoint();

    /// While a tool is in hand the child neither blinks nor sneezes, but it still looks.
    static void pause();
    static void resume();
    static bool paused();

    /// It is time to blink, or to sneeze. Whoever wants that to stop cancels their handle.
    static Handle onBlink(Object& owner, std::function<void()> blink);
    static Handle onSneeze(Object& owner, std::function<void()> sneeze);

    /// Shakes the head, unless it is shaking.
    static void sayNo();
    /// Tilts the head back for the nasal spray.
    static void noseUp(Object& owner, std::function<void()> onEnd);
    /// Bows into the tissue.
    static void noseDown();
    /// Draws back and jerks forward.
    static void sneeze(Object& owner, std::function<void()> onEnd);

private:
    static Signal<Vec2>& followers();
};

}  // namespace game
