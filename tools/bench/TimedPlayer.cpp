/*
 * Plays the game through the real renderer and audio while timing it. The constructor swaps both
 * into an otherwise headless platform, and turn() wraps each turn of Player in a stopwatch. From
 * the time of the turn and what TimedRenderer noted about its last draw come the figures for
 * frames, logic and loading. Every so often a single full-screen picture is drawn as a yardstick
 * for the renderer.
 */
#include "bench/TimedPlayer.h"

#include <utility>

#include "game/core/Game.h"
#include "game/core/Preloader.h"
#include "game/core/Scene.h"

namespace bench {

namespace {

constexpr std::size_t kFramesPerFloor = 20;

platform::DrawList oneLayer(platform::Renderer& renderer, engine::Vec2 screen) {
    // Every byte is 128, alpha included, so the picture is half transparent and has to be blended.
    const platform::Pixels veil{
        static_cast<int>(screen.x), static_cast<int>(screen.y),
        std::vector<std::uint8_t>(static_cast<std::size_t>(4 * screen.x * screen.y), 128)};
    platform::DrawList list;
    list.batches = {
        {.texture = renderer.createTexture([veil] { return std::vector{platform::levelOf(veil)}; }),
         .quadCount = 1}};
    // Corners go left to right, the top row before the bottom one.
    for (const float v : {0.0F, 1.0F}) {
        for (const float u : {0.0F, 1.0F}) {
            list.vertices.push_back({u * static_cast<float>(screen.x),
                                     v * static_cast<float>(screen.y),
                                     u,
                                     v,
                                     {255, 255, 255, 255}});
        }
    }
    return list;
}

game::GameRig::Options optionsFor(TimedRenderer& renderer, platform::Audio& audio,
                                  const std::string& appDir) {
    // Both are captured by reference, so they must outlive the player.
    return {.appDir = appDir, .rewire = [&renderer, &audio](platform::Platform headless) {
                return platform::Platform{.shell = headless.shell,
                                          .renderer = renderer,
                                          .audio = audio,
                                          .http = headless.http,
                                          .browser = headless.browser,
                                          .notifier = headless.notifier};
            }};
}

}  // namespace

TimedPlayer::TimedPlayer(TimedRenderer& renderer, platform::Audio& audio, const std::string& appDir)
    : Player(optionsFor(renderer, audio, appDir)),
      renderer_(renderer),
      oneLayer_(oneLayer(renderer, engine::runtime().screenSize())) {}

void TimedPlayer::turn() {
    // Noted before the turn, because the turn itself may build the stage; the frame that does so
    // still counts as loading.
    const bool stageWasBuilt = static_cast<bool>(game::Scene::childScene);
    const double frame = millisecondsOf([this] { Player::turn(); });

    const auto sprite = game::sight::one<game::Preloader>();
    if (sprite && sprite->alpha >= 1 && !stageWasBuilt && game::Game::nextScene() == "child") {
        // For a player, a frame that is ready early still lasts until the next is due.
        loading_ += std::max(frame, 1000 / engine::runtime().frameRate());
        // Resets the sum, so the next stage starts from 0.
        if (game::Scene::childScene) stageLoads.add(std::exchange(loading_, 0));
    }
    if (!inStage()) return;

    frames.add(frame);
    // Must be read before measureFloor(), whose own draw overwrites the renderer's figures.
    logic.add(frame - renderer_.milliseconds);
    drawCalls.add(renderer_.drawCalls);
    // One yardstick for every 20 stage frames, drawn outside the timed turn.
    if (frames.count() % kFramesPerFloor == 0) measureFloor();
}

void TimedPlayer::measureFloor() {
    renderer_.draw(oneLayer_);
    floor.add(renderer_.milliseconds);
}

}  // namespace bench
