/*
 * Gives a germ a random figure and keeps it walking, as the end of each step starts the next.
 */
#include "game/stages/cold/Bacila.h"

#include "game/core/Game.h"
#include "game/core/util/DataUtil.h"
#include "game/patient/ailments/Explosion.h"

namespace game {

namespace {

struct Kind {
    std::string_view armature;
    std::uint32_t color;
};

constexpr Kind kKinds[] = {
    {"mikrobas1", 0x7E05C0}, {"mikrobas2", 0x4102C4}, {"mikrobas3", 0x02C4AB},
    {"mikrobas4", 0x0B84FD}, {"mikrobas5", 0x83D20B}, {"mikrobas6", 0xCAD30A},
    {"mikrobas7", 0x27D509},
};

constexpr int kTries = 21;
constexpr double kSecondsPerUnit = 0.3 / 20;

bool isInMouth(Vec2 point) {
    return point.length() < 150 && std::abs(point.y) < 120;
}

}  // namespace

Bacila::Bacila() {
    const Kind kind = DataUtil::randomFromArray(kKinds);
    color_ = kind.color;
    auto& figure = add<Armature>(Game::factory(), kind.armature);
    figure.setScale(0.35);
    figure.play("loop", {.loopSeconds = 0.4, .loops = Armature::kForever});
}

void Bacila::start() {
    Vec2 target = position();
    double length = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // Later tries may reach twice as far, which helps a germ at the edge back in. If all fail,
        // the target is still its own position and it rests for the time of the last length.
        length = random(0, attempt == 0 ? 20 : 40);
        const Vec2 tried = position() + Vec2::polar(length, random(0, 2 * kPi));
        if (!isInMouth(tried)) continue;
        target = tried;
        break;
    }
    tween(*this, length * kSecondsPerUnit).position(target).ease(Ease::Linear).then([this] {
        start();
    });
}

void Bacila::shoot() {
    // A germ that has burst stays at 0 and can't burst twice.
    if (life_ == 0 || --life_ > 0) return;
    parent()->add<Explosion>(color_).setPosition(position());
    dispose();
    onDead.dispatch();
}

}  // namespace game
