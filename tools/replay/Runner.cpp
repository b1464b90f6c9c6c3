/*
 * Plays a parsed script on a headless game by pushing input events and turning the runtime until
 * the device's clock has moved far enough. Waits, glides and taps all come down to turn(), which
 * stops doing anything once the game has exited. Lines reported by the device come back through a
 * callback to print, which writes them out and queues them for until to search. The last place of
 * each finger is kept in design coordinates, so that a lift or a glide can start from it.
 */
#include "replay/Runner.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/Runtime.h"
#include "game/core/Constants.h"
#include "game/core/Game.h"

namespace replay {

namespace {

using Kind = platform::Event::Kind;
using Verb = Command::Verb;

constexpr int kTapFinger = -1;  // none that a script can name
constexpr double kTapSeconds = 0.1;
/// Frame lengths do not add up exactly; times this close count as equal.
constexpr double kSlack = 1e-6;

}  // namespace

// The smaller scale lets the whole design area fit, centred. On a 768 by 1536 screen it is min(2,
// 3) = 2, so the design's corner (0, 0) lands on (0, 256).
engine::Vec2 toScreen(engine::Vec2 point, platform::Screen screen) {
    const double scale = std::min(screen.width / game::Constants::GameWidth,
                                  screen.height / game::Constants::GameHeight);
    return engine::Vec2{screen.width / 2.0, screen.height / 2.0} +
           (point - game::Game::center) * scale;
}

// Lines from before the runner existed are printed first and the callback is set after them, which
// keeps the output in order.
Runner::Runner(platform::Headless& device, engine::Runtime& runtime, std::ostream& output)
    : device_(device), runtime_(runtime), output_(output) {
    for (const platform::Line& line : device.lines()) print(line);
    device.onLine([this](const platform::Line& line) { print(line); });
}

// The callback holds a pointer to this runner, and the device lives on after it.
Runner::~Runner() {
    device_.onLine({});
}

void Runner::play(const Script& script) {
    for (const Command& command : script) perform(command);
}

void Runner::perform(const Command& command) {
    switch (command.verb) {
        case Verb::Wait: return wait(command.seconds);
        case Verb::Down: return touch(Kind::FingerDown, command.finger, command.point);
        case Verb::Up: return touch(Kind::FingerUp, command.finger, fingers_[command.finger]);
        case Verb::Move: return glide(command.finger, command.point, command.seconds);
        case Verb::Tap: return tap(command.point);
        case Verb::Back: return send({.kind = Kind::KeyDown, .key = platform::kBackKey});
        case Verb::Deactivate: return send({.kind = Kind::Deactivate});
        case Verb::Activate: return send({.kind = Kind::Activate});
        case Verb::Until: return until(command);
        case Verb::Shot: return shoot(command);
    }
}

void Runner::turn() {
    if (runtime_.exited()) return;
    runtime_.turn();
    if (runtime_.exited()) print({.seconds = device_.now(), .kind = "exit"});
}

// Six frames of 1/60 s can add up to a hair under 0.1 s; without the slack a seventh would be
// played.
bool Runner::before(double deadline) const {
    return !runtime_.exited() && device_.now() < deadline - kSlack;
}

void Runner::send(const platform::Event& event) {
    device_.push(event);
    turn();
}

void Runner::touch(Kind kind, int finger, engine::Vec2 point) {
    fingers_[finger] = point;
    const engine::Vec2 pixel = toScreen(point, runtime_.shell().screen());
    send({.kind = kind, .finger = finger, .x = pixel.x, .y = pixel.y});
}

void Runner::wait(double seconds) {
    for (const double end = device_.now() + seconds; before(end);) turn();
}

// Each step aims at where the finger should be when the coming frame ends, and the last frame is
// left for the exact target. At 60 frames a second, 0.1 s gives five steps at 1/6 to 5/6 of the
// way, then the target. With 0 seconds the loop is skipped, so nothing is divided by zero.
void Runner::glide(int finger, engine::Vec2 target, double seconds) {
    const engine::Vec2 start = fingers_[finger];
    const double startTime = device_.now();
    const double frame = 1 / runtime_.frameRate();
    while (before(startTime + seconds - frame)) {
        const double share = (device_.now() + frame - startTime) / seconds;
        touch(Kind::FingerMove, finger, start + (target - start) * share);
    }
    touch(Kind::FingerMove, finger, target);
}

void Runner::tap(engine::Vec2 point) {
    touch(Kind::FingerDown, kTapFinger, point);
    wait(kTapSeconds);
    touch(Kind::FingerUp, kTapFinger, point);
}

// The queue is searched before the clock is checked, so lines printed before this command, or in
// the last turn, still count. Lines up to and including the match are dropped; later ones stay for
// the next until. An exited game fails at once instead of waiting.
void Runner::until(const Command& command) {
    for (const double deadline = device_.now() + command.seconds;; turn()) {
        while (!unmatched_.empty()) {
            const bool found = unmatched_.front().find(command.text) != std::string::npos;
            unmatched_.pop_front();
            if (found) return;
        }
        if (!before(deadline)) {
            throw Failure(Failure::Kind::UntilFailed, command.line,
                          "no line with \"" + command.text + "\" came in time");
        }
    }
}

void Runner::shoot(const Command& command) {
    if (!platform::writePng(runtime_.capture(), command.text)) {
        throw Failure(Failure::Kind::BadScript, command.line, "cannot write " + command.text);
    }
}

void Runner::print(const platform::Line& line) {
    std::ostringstream stream;
    stream << std::fixed << std::setprecision(3) << line.seconds << ' ' << line.kind;
    if (!line.text.empty()) stream << ' ' << line.text;

    std::string text = stream.str();
    // A line break inside the text would split one event over two lines.
    std::ranges::replace(text, '\n', ' ');
    // Flushed, so that the lines before a crash are not lost with it.
    output_ << text << std::endl;
    unmatched_.push_back(std::move(text));
}

}  // namespace replay
