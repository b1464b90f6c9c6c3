#pragma once

#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/display/Quad.h"
#include "platform/headless/Headless.h"

namespace engine {

/// A running engine on a headless device, one stage unit to the pixel.
class EngineFixture : public testing::Test {
protected:
    using Kind = platform::Event::Kind;

    EngineFixture() { run.start(); }

    void frames(int count) {
        while (count-- > 0) run.turn();
    }
    void seconds(double time) { frames(static_cast<int>(std::lround(time * 60))); }

    /// Queues a finger's event for the next frame.
    void finger(Kind kind, int id, Vec2 at = {}) { device.push({kind, id, at.x, at.y}); }

    static Quad& addBox(Node& parent, const Pose& pose = {}) {
        auto& box = parent.add<Quad>(Rect{0, 0, 100, 50}, 0xFFFFFF);
        box.set(pose);
        return box;
    }

    platform::Headless device;
    Runtime run{device.platform()};
    Node& stage = run.stage();
    Object owner;
};

MATCHER_P(Near, point, "") {
    return distance(arg, point) < 1e-6;
}

}  // namespace engine
