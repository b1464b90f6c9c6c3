/*
 * Drives the game frame by frame on a headless device and records each action as a line of a
 * replay script. Finger, key and system actions go through send, which notes the command, queues
 * the event, runs one frame and then calls the afterCommand hook. Waiting runs frames without an
 * event and is noted as the time that has passed. Finger positions are rounded before use, so that
 * the recorded script and the live run work with the same points.
 */
#include "support/GameRig.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/BackKeyEdition.h"
#include "app/Main.h"
#include "app/promotion/PromotionEdition.h"
#include "game/core/Game.h"

namespace game {

namespace {

using Kind = platform::Event::Kind;

std::unique_ptr<Edition> makeEdition(bool promotion) {
    if (promotion) return std::make_unique<PromotionEdition>();
    return std::make_unique<BackKeyEdition>();
}

/// To what the script can say exactly.
Vec2 rounded(Vec2 point) {
    // Sixteenths have at most four decimals, so the six that std::to_string prints hold them in
    // full: 100.1 becomes 1602 / 16 = 100.125.
    return Vec2{std::round(point.x * 16), std::round(point.y * 16)} / 16;
}

}  // namespace

GameRig::GameRig() : GameRig(Options{}) {}

// The members are built in the order in which they depend on each other: the runtime needs the
// device's platform, after rewire may have swapped its parts, and Main needs both runtime and
// edition.
GameRig::GameRig(const Options& options)
    : device_({.screen = options.screen,
               .seed = options.seed,
               .appDir = options.appDir,
               .storageDir = options.storageDir,
               .wavFile = options.wavFile,
               .realHttp = options.realHttp,
               .realWebView = options.realWebView}),
      runtime_(options.rewire(device_.platform())),
      edition_(makeEdition(options.promotion)),
      main_(std::make_unique<Main>(runtime_, *edition_)) {}

// The destructor is defined here because the header only declares Edition and Main, and their
// unique_ptrs need the complete types to delete them.
GameRig::~GameRig() = default;

void GameRig::down(int finger, Vec2 point) {
    // The set is updated before the frame runs, so turn and afterCommand already see the finger as
    // down.
    down_.insert(finger);
    sendFinger("down", Kind::FingerDown, finger, point);
}

void GameRig::move(int finger, Vec2 point) {
    sendFinger("move", Kind::FingerMove, finger, point);
}

void GameRig::up(int finger) {
    down_.erase(finger);
    send("up " + std::to_string(finger), {.kind = Kind::FingerUp, .finger = finger});
}

void GameRig::back() {
    send("back", {.kind = Kind::KeyDown, .key = platform::kBackKey});
}

void GameRig::deactivate() {
    send("deactivate", {Kind::Deactivate});
}

void GameRig::activate() {
    send("activate", {Kind::Activate});
}

void GameRig::tap(Vec2 point) {
    down(0, point);
    wait(0.1);
    up(0);
}

void GameRig::glide(int finger, Vec2 to, double seconds) {
    // The start is copied first, because every move below overwrites the finger's stored position.
    // The finger must have been placed before, or at() throws.
    const Vec2 from = fingerAt(finger);
    // Half a second at 60 frames a second gives 30 moves. A time shorter than a frame still gives
    // one, which goes straight to the target.
    const int moves = std::max(1, static_cast<int>(seconds * runtime_.frameRate()));
    for (int i = 1; i <= moves; ++i) move(finger, from + (to - from) * i / moves);
}

void GameRig::wait(double seconds) {
    // The condition never holds, so only the limit or the exit of the game ends the wait.
    waitUntil([] { return false; }, seconds);
}

bool GameRig::waitUntil(const std::function<bool()>& done, double limit) {
    // The condition is tested before each frame, so one that already holds costs no time and adds
    // nothing to the script. The script gets the time that passed, not the condition: 0.1 seconds
    // are noted as 0.099000.
    const double start = now();
    while (!done() && now() < start + limit - kInstant && !runtime_.exited()) turn();
    // A little short, so that rounding never adds a frame.
    if (now() > start) script_ += "wait " + std::to_string(now() - start - 0.001) + "\n";
    // Asking again lets a condition that came true in the very last frame count as met.
    return done();
}

std::vector<std::string> GameRig::lines(std::string_view kind) const {
    std::vector<std::string> texts;
    for (const platform::Line& line : device_.lines()) {
        if (line.kind == kind) texts.push_back(line.text);
    }
    return texts;
}

int GameRig::timesHeard(std::string_view name) const {
    return static_cast<int>(std::ranges::count(lines("sound"), name) +
                            std::ranges::count(lines("loop"), name));
}

void GameRig::shot(const std::string& name) {
    // Without the variable no picture is taken, so tests can call this freely.
    const char* folder = std::getenv("GETWELL_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    platform::writePng(runtime_.capture(), std::string(folder) + "/" + name + ".png");
}

// The game, its clock and the fingers stay as they are, so a script kept from here on no longer
// begins at the start of the game.
void GameRig::forgetHistory() {
    device_.clearLines();
    script_.clear();
}

Vec2 GameRig::toStage(Vec2 point) {
    return point - Game::screenSize().origin();
}

Vec2 GameRig::fromStage(Vec2 point) {
    return point + Game::screenSize().origin();
}

void GameRig::send(const std::string& command, platform::Event event) {
    script_ += command + "\n";
    device_.push(event);
    // The event is only queued until this frame runs; the hook afterwards sees its effects.
    turn();
    afterCommand();
}

void GameRig::sendFinger(const std::string& command, Kind kind, int finger, Vec2 point) {
    // The rounded point is stored too, so fingerAt, the event and the script line all agree.
    point = fingers_[finger] = rounded(point);
    // Stage units become pixels by the ratio of the widths, which serves for both axes.
    const Vec2 pixel = toStage(point) * (runtime_.screenSize().x / runtime_.stageSize().x);
    send(command + " " + std::to_string(finger) + " " + std::to_string(point.x) + " " +
             std::to_string(point.y),
         {.kind = kind, .finger = finger, .x = pixel.x, .y = pixel.y});
}

}  // namespace game
