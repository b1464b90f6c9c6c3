#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/display/Node.h"
#include "engine/input/TouchRouter.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweener.h"
#include "platform/Platform.h"
#include "platform/Shell.h"

namespace engine {

class AssetManager;

struct KeyEvent {
    int code = 0;
    bool handled = false;  ///< set it to cancel what the device would do with the key
};

/// One run of a game: the loop, the two display trees and the three clocks. It takes its time,
/// input and chance from the platform alone, so a seed and a script give the same run every time.
/// There is one at a time, reached through `runtime()`.
class Runtime {
public:
    explicit Runtime(platform::Platform platform);
    ~Runtime();

    /// Turns until the game exits.
    void run();
    /// One frame: input, timers, clocks, loading, drawing, and the sleep until the next.
    void turn();
    void exit() { exited_ = true; }
    bool exited() const { return exited_; }

    /// Starts the frame clocks, touches on the stage and drawing. The engine begins stopped.
    void start();
    /// Stops the first two; fingers on the stage are lifted. Tweens, timers and overlays go on.
    void stop(bool suspendDrawing = false);
    bool running() const { return running_; }
    bool drawing() const { return drawing_; }

    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond) { frameRate_ = framesPerSecond; }

    /// The game's display tree, in units of which `stageSize` fill the screen.
    Node& stage() { return stage_; }
    Vec2 stageSize() const { return stageSize_; }
    void setStageSize(Vec2 size) { stageSize_ = size; }
    /// The native display list, above the stage and in screen pixels. It takes one finger.
    Node& overlay() { return overlay_; }
    Vec2 screenSize() const;

    /// The screen as it is now.
    platform::Pixels capture();

    platform::Platform platform() const { return platform_; }
    platform::Shell& shell() const { return platform_.shell; }
    AssetManager& assets() { return *assets_; }
    Timers& timers() { return timers_; }
    Tweener& tweener() { return tweener_; }
    Random& random() { return random_; }

    // Both tick once a frame, with its seconds, while the engine runs.
    Signal<double> frameClock;
    Signal<double> skeletonClock;
    /// Ticks once a frame even while the engine is stopped, for the overlays and the services.
    Signal<> displayFrame;

    Signal<KeyEvent&> keyDown;
    Signal<const std::string&> typed;
    Signal<platform::EditKey> edited;
    Signal<Vec2> wheeled;   ///< notches to the right and down
    Signal<double> tilted;  ///< the sideways acceleration, in g
    Signal<> activated;
    Signal<> deactivated;

private:
    friend class Node;
    template <class T>
    friend T& perRun();

    void pollInput();
    void handle(const platform::Event& event);
    void press(int finger, Vec2 pixel);
    void move(const platform::Event& event);
    void lift(int finger);
    void liftAll();
    Vec2 toStage(Vec2 pixel) const;
    void advanceClocks(double seconds);
    /// The safe point after an event, where disposed nodes are freed.
    void settle();
    void bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
    const platform::DrawList& paint();

    /// Makes this the current runtime before any member is built, and until all are gone.
    struct Current {
        explicit Current(Runtime& runtime);
        ~Current();
    } current_{*this};

    platform::Platform platform_;
    Random random_;
    Timers timers_;
    Tweener tweener_;
    std::unique_ptr<AssetManager> assets_;
    std::vector<std::shared_ptr<void>> services_;
    Node stage_;
    Node overlay_;
    TouchRouter stageTouches_{stage_};
    TouchRouter overlayTouches_{overlay_};
    std::vector<std::unique_ptr<Node>> graveyard_;
    Painter painter_;
    Vec2 stageSize_;
    double frameRate_ = 60;
    double frameDue_;
    bool running_ = false;
    bool drawing_ = true;
    bool liftStageTouches_ = false;
    bool exited_ = false;
};

Runtime& runtime();

/// Writes a line to the trace log.
void trace(std::string_view line);

/// The one `T` of this run, made on first use. Static services keep their state here, so that
/// nothing of one run is left for the next.
template <class T>
T& perRun() {
    static std::weak_ptr<T> current;
    if (current.expired()) {
        const auto made = std::make_shared<T>();
        current = made;
        runtime().services_.push_back(made);
    }
    return *current.lock();
}

}  // namespace engine
