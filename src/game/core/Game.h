#pragma once

#include <functional>
#include <string>

#include "engine/effects/Armature.h"
#include "game/core/Edition.h"
#include "game/core/GyroscopeManager.h"
#include "game/core/SceneSwitcher.h"
#include "game/core/StagesProxy.h"

namespace game {

/// The root of the display tree. It loads what the game cannot start without, and then offers the
/// scenes what they all share: the switcher, the stage list, the armatures and the design area.
class Game : public Node {
public:
    /// Scenes are laid out in this area, whose centre is the centre of the screen.
    static constexpr Rect gameSize{0, 0, 384, 512};
    static constexpr Vec2 center = gameSize.center();
    /// The part of the design area that the screen shows. A long screen shows more than all of it.
    static Rect screenSize();

    Game(Edition& edition, SceneMakers makers);

    /// Calls `onComplete` just before the title is shown; never, if the stage list or the skeletal
    /// data cannot be read.
    void start(std::function<void()> onComplete);

    /// Switches to "first" (the title), "menu", or "child" (the stage at `stageIndex`).
    static void newScene(std::string_view name, int stageIndex = 0);
    /// The scene last asked for.
    static const std::string& nextScene();
    /// Starts the current scene's music again unless it is playing.
    static void resumeMuzic();

    static AssetManager& assets() { return runtime().assets(); }
    static Edition& edition() { return instace->edition_; }
    static const ArmatureFactory& factory() { return instace->factory_; }
    static GyroscopeManager& gyroscope() { return instace->gyroscope_; }
    static const StagesProxy& stagesProxy() { return instace->stagesProxy_; }

    static inline Ref<Game> instace;

private:
    void readSkeletons();
    void tryStageList();

    Edition& edition_;
    SceneSwitcher& switcher_;
    ArmatureFactory factory_;
    GyroscopeManager gyroscope_;
    StagesProxy stagesProxy_;
    bool menuLoaded_ = false;
    bool skeletonsReady_ = false;
};

}  // namespace game
