#pragma once

#include "game/table/DragItem.h"

namespace game {

/// What the plaque cleaner and the drill share: a hose that trails from the hand or lies curled on
/// the table, and a motor that hums one way when idle and another at work.
class Handpiece : public DragItem {
public:
    void stopDrag() override;

protected:
    struct Motor {
        std::string_view idleLoop;
        std::string_view workLoop;
        double level;
    };

    /// Its home is on the screen's very edge: the picture lies `lift` above that, to be seen whole.
    Handpiece(std::string_view type, const Motor& motor, double lift);

    /// Adds the hose in both its shapes, as the next layer. `held` places the trailing one.
    void addTubes(const Pose& held);
    /// The pick-up: the picture goes to `pose` and the hose trails.
    void takeInHand(const Pose& pose);
    /// Goes back to the table with the hose curled up, after fading for `fadeSeconds`.
    void lieDown(double fadeSeconds, std::function<void()> atHome = {});
    /// Released with work left to do.
    virtual void goHome() = 0;

    void humIdle();
    void humAtWork();

    void onDispose() override { switchOff(); }

private:
    void lie();
    void showHeldTube(bool held);
    void switchOff();

    Motor motor_;
    double lift_;
    Ref<Image> tube_;
    Ref<Image> tube2_;
};

}  // namespace game
