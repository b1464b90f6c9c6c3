#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "platform/headless/Headless.h"

namespace game {

class Edition;
class Main;

/// The whole game, from `Main` on, on a headless device. Points are in the design area. It keeps
/// all that is done to it as a script for getwell-replay.
class GameRig {
public:
    struct Options {
        bool promotion = false;
        platform::Screen screen;
        std::uint64_t seed = 1;
        std::string appDir = GETWELL_APP_DIR;
        std::string storageDir;
        std::optional<std::string> wavFile;
        bool realHttp = false;     ///< only with a setup file whose addresses are on loopback
        bool realWebView = false;  ///< the viewer that the game starts when a page opens
        /// Swaps parts of the headless device for others, such as a real renderer.
        std::function<platform::Platform(platform::Platform)> rewire = std::identity();
    };

    GameRig();
    explicit GameRig(const Options& options);
    virtual ~GameRig();

    // Each of these lets one frame pass.
    void down(int finger, Vec2 point);
    void move(int finger, Vec2 point);
    void up(int finger);
    void back();
    void deactivate();
    void activate();

    /// Down, a tenth of a second, up.
    void tap(Vec2 point);
    /// Slides a finger that is down, one move a frame.
    void glide(int finger, Vec2 to, double seconds);
    Vec2 fingerAt(int finger) const { return fingers_.at(finger); }
    bool isDown(int finger) const { return down_.contains(finger); }

    void wait(double seconds);
    /// Lets time pass until `done`. False if that takes longer than `limit` seconds.
    bool waitUntil(const std::function<bool()>& done, double limit = 10);
    double now() const { return device_.now(); }

    /// The texts of the lines of one kind ("sound", "loop", "stop", "trace", "missing") so far.
    std::vector<std::string> lines(std::string_view kind) const;
    /// How often a sound or a loop has been started.
    int timesHeard(std::string_view name) const;

    /// Writes the screen to NAME.png in the folder that GETWELL_SHOTS names, if it is set.
    void shot(const std::string& name);
    const std::string& script() const { return script_; }
    /// Drops the lines and the script so far.
    void forgetHistory();

    platform::Headless& device() { return device_; }

    /// Between the design area and the coordinates of the stage.
    static Vec2 toStage(Vec2 point);
    static Vec2 fromStage(Vec2 point);

protected:
    /// Runs one frame.
    virtual void turn() { runtime_.turn(); }
    /// Called when a finger, a key or the system has done something and its frame has passed.
    virtual void afterCommand() {}

private:
    void send(const std::string& command, platform::Event event);
    void sendFinger(const std::string& command, platform::Event::Kind kind, int finger, Vec2 point);

    platform::Headless device_;
    Runtime runtime_;
    std::unique_ptr<Edition> edition_;
    std::unique_ptr<Main> main_;
    std::map<int, Vec2> fingers_;
    std::set<int> down_;
    std::string script_;
};

}  // namespace game
