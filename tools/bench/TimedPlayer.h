#pragma once

#include "bench/Samples.h"
#include "platform/Renderer.h"
#include "play/Player.h"

namespace bench {

/// Stands between the game and the real renderer, and notes what the last frame cost there.
class TimedRenderer final : public platform::Renderer {
public:
    explicit TimedRenderer(Renderer& real) : real_(real) {}

    platform::TextureId createTexture(platform::TextureSource source) override {
        return real_.createTexture(std::move(source));
    }
    void destroyTexture(platform::TextureId texture) override { real_.destroyTexture(texture); }
    bool watched() const override { return true; }
    platform::Pixels capture(const platform::DrawList& list) override {
        return real_.capture(list);
    }

    void draw(const platform::DrawList& list) override {
        drawCalls = static_cast<double>(list.batches.size());
        milliseconds = millisecondsOf([&] { real_.draw(list); });
    }

    double drawCalls = 0;
    double milliseconds = 0;

private:
    Renderer& real_;
};

/// The touch player on the real renderer and mixer, with a stopwatch. Its clock is still virtual,
/// so it plays as fast as frames can be drawn.
class TimedPlayer : public game::Player {
public:
    TimedPlayer(TimedRenderer& renderer, platform::Audio& audio, const std::string& appDir);

    // Of the frames within stages, in milliseconds.
    Samples frames;
    Samples logic;  ///< all but the renderer's share
    Samples floor;  ///< one blended picture over the whole screen, drawn between those frames
    Samples drawCalls;
    /// From the loading sprite's being opaque until the stage's first frame has been drawn.
    Samples stageLoads;

protected:
    void turn() override;

private:
    void measureFloor();

    TimedRenderer& renderer_;
    platform::DrawList oneLayer_;
    double loading_ = 0;
};

}  // namespace bench
