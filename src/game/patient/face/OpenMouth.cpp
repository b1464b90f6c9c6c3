/*
 * Opens and closes a large mouth by scaling the mask of its inside together with the lips and
 * whatever was given to moveWithLips. Mask and nodes share their durations and end scales, so the
 * gap stays framed by the lips.
 */
#include "game/patient/face/OpenMouth.h"

#include "game/core/Setup.h"
#include "game/core/SoundManager.h"

namespace game {

namespace {

/// The mask is scaled about its corner, so it has to move to stay in the middle.
constexpr Pose kAjar{.x = 38, .y = 32, .scale = 0.7};
constexpr Pose kWide{.x = 0, .y = 0, .scale = 1};
constexpr Pose kClosed{.x = 120, .y = 85, .scale = 0.1};

}  // namespace

OpenMouth::OpenMouth()
    : lips_(addImage("mouth_lips", {.anchor = kCenter})),
      inside_(add<MaskedNode>("mouth_inside")),
      mouth(inside_.add()) {
    lips_.pivotY += Setup::isAfro() ? 5 : -3.5;
    moveWithLips(lips_);

    const Vec2 middle = inside_.mask().size() / 2;
    // The two shifts cancel out and leave the origin of mouth on that of the whole: with a mask
    // 200 wide, -100 + 100 = 0.
    inside_.setPosition(-middle);
    mouth.setPosition(middle);
    mouth.addImage("mouth_inside", {.anchor = kCenter});
}

void OpenMouth::open() {
    inside_.mask().set(kAjar);
    tween(inside_.mask(), 0.4).to(kWide);
    for (const Ref<Node>& node : withLips_) {
        node->setScale(*kAjar.scale);
        tween(*node, 0.4).scale(*kWide.scale);
    }
    SoundManager::playSound("aaa");
}

void OpenMouth::close() {
    tween(inside_.mask(), 0.3).to(kClosed).ease(Ease::Linear);
    for (const Ref<Node>& node : withLips_)
        tween(*node, 0.3).scale(*kClosed.scale).ease(Ease::Linear);
}

}  // namespace game
