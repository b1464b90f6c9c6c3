#pragma once

#include <deque>
#include <iosfwd>
#include <map>
#include <string>

#include "platform/headless/Headless.h"
#include "replay/Script.h"

namespace engine {
class Runtime;
}

namespace replay {

/// The screen pixel that shows a point of the 384 by 512 design area.
engine::Vec2 toScreen(engine::Vec2 point, platform::Screen screen);

/// Plays scripts on a headless game, and prints a line `SECONDS KIND TEXT` for all that happens.
/// Once the game has exited no more time passes.
class Runner {
public:
    Runner(platform::Headless& device, engine::Runtime& runtime, std::ostream& output);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    /// Throws `Failure` if an `until` runs out or a screenshot cannot be written.
    void play(const Script& script);

private:
    void perform(const Command& command);
    void turn();
    /// Whether there is still time before the clock reaches `deadline`.
    bool before(double deadline) const;
    void send(const platform::Event& event);
    void touch(platform::Event::Kind kind, int finger, engine::Vec2 point);
    void wait(double seconds);
    void glide(int finger, engine::Vec2 target, double seconds);
    void tap(engine::Vec2 point);
    void until(const Command& command);
    void shoot(const Command& command);
    void print(const platform::Line& line);

    platform::Headless& device_;
    engine::Runtime& runtime_;
    std::ostream& output_;
    std::map<int, engine::Vec2> fingers_;
    std::deque<std::string> unmatched_;  ///< the lines printed since an `until` last matched
};

}  // namespace replay
