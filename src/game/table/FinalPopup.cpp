/*
 * Builds the applause from a table: each row of kPairs becomes a Hands node that starts at one
 * side and slides in. Each Hands loops two timelines, one for the back picture and one for the
 * front. The constructors start everything, so nothing has to be called afterwards.
 */
#include "game/table/FinalPopup.h"

#include <string>

namespace game {

namespace {

struct Pair {
    std::string_view name;
    double meetSeconds;
    double partSeconds;
    Pose start;
    double slideTo;
    double delay;
};

// The times differ from pair to pair, so the claps drift apart: a clap of hand1 takes 0.2 + 0.3 =
// 0.5 seconds, one of hand3 only 0.22. A scaleX of -1 mirrors the pairs on the right.
constexpr Pair kPairs[] = {
    {"hand1", 0.2, 0.3, {.x = -400, .y = 39, .rotation = -0.21}, -186, 0.1},
    {"hand2", 0.15, 0.2, {.x = -400, .y = 216, .rotation = -0.21}, -163, 0},
    {"hand3", 0.1, 0.12, {.x = 400, .y = 47, .rotation = 0.29, .scaleX = -1}, 194, 0.1},
    {"hand4", 0.18, 0.22, {.x = 400, .y = 223, .rotation = 0.39, .scaleX = -1}, 180, 0},
};

}  // namespace

// Both pictures use the same two durations, which makes them meet at the same moment in every
// round.
Hands::Hands(std::string_view name, double meetSeconds, double partSeconds) {
    const auto clap = [&](Timeline& timeline, const char* suffix, Pose apart, Pose together) {
        Image& hand = addImage(std::string(name) + suffix, {.scale = 0.5, .anchor = kCenter});
        hand.set(apart);
        timeline.add(hand, meetSeconds).to(together).ease(Ease::QuadIn);
        timeline.add(hand, partSeconds).to(apart).ease(Ease::QuadInOut);
        timeline.loop();
    };
    clap(back_, "_k", {-25, -45, -0.08}, {-22, -34, 0.05});
    clap(front_, "_d", {-2, 0, 0.08}, {-18, -19, 0.03});
}

FinalPopup::FinalPopup() {
    for (const Pair& pair : kPairs) {
        auto& hands = add<Hands>(pair.name, pair.meetSeconds, pair.partSeconds);
        hands.set(pair.start);
        tween(hands, 0.3).x(pair.slideTo).delay(pair.delay);
    }
}

}  // namespace game
