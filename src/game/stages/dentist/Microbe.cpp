/*
 * Builds a microbe that peeks in a loop until it is grabbed, and whose tail then stretches with
 * the pull. `springBack` swings it back and resumes the peeking. Once out, it signals its removal
 * and lights a 0.3 s fuse; the fuse or `onRelease`, whichever comes first, makes it burst.
 */
#include "game/stages/dentist/Microbe.h"

#include <string>

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/DataUtil.h"
#include "game/core/util/TouchUtil.h"
#include "game/patient/Child.h"
#include "game/patient/ailments/Explosion.h"

namespace game {

namespace {

struct Kind {
    std::string_view armature;
    std::string_view stem;
    std::uint32_t tint;
};

constexpr Kind kKinds[] = {
    {"LMicrob1", "microb_1", 0x2B50D2},
    {"LMicrob2", "microb_2", 0x55034E},
    {"LMicrob3", "microb_3", 0xF0C800},
    {"LMicrob4", "microb_4", 0x00A3A7},
};

constexpr double kPeekingX = 30;
constexpr double kHidingX = 10;

}  // namespace

Microbe::Microbe(int id, const Pose& seat) : PullOut({.damping = 0.7, .maxPull = 50}), id_(id) {
    set(seat);
    // The angle `springBack` returns to after the microbe has turned toward the finger.
    startRotatation_ = rotation;

    // One draw picks body, stem and colour together, so they match; the sound depends on `id_`
    // instead.
    const Kind kind = DataUtil::randomFromArray(kKinds);
    burstColor_ = kind.tint;
    stem_ = inner->addImage(kind.stem, {.pivot = Vec2{5, 17}});
    stem_->setWidth(30);
    armature_ = inner->add<Armature>(Game::factory(), kind.armature);
    armature_->set({kPeekingX, 0, kPi / 2, 0.35});
    armature_->play("loop", {.loopSeconds = 0.4, .loops = Armature::kForever});
    addTouchPad(*inner, {.scale = 5, .anchor = kLeftCenter});
    allowPull();

    // Waits up to 2 s, hides, waits up to 1 s and comes out again. The times are drawn once, so
    // each microbe repeats a rhythm of its own.
    peek_.wait(random(0, 2));
    peek_.add(*armature_, random(0.2, 0.4)).x(kHidingX);
    peek_.wait(random(0, 1));
    peek_.add(*armature_, random(0.2, 0.4)).x(kPeekingX);
    peek_.loop();
}

void Microbe::onGrab() {
    PullOut::onGrab();
    stopTweens();  // it may still be swinging back
    stem_->stopTweens();
    peek_.stop();
}

void Microbe::stretch(double pull) {
    // At a pull of 50 the stem is 77 wide and sits at x = -45.
    stem_->setWidth(pull + 27);
    stem_->x = -0.9 * pull;
}

void Microbe::springBack() {
    PullOut::springBack();
    tween(*stem_, 0.2).x(0).width(20);
    tween(*this, 0.6).rotation(startRotatation_).ease(Ease::ElasticOut);
    peek_.loop();
}

void Microbe::onComeOut() {
    // Sent before the burst, so the table's count does not wait for the fuse.
    onRemove.dispatch();
    tween(*armature_, 0.2).x(20);
    tween(*stem_, 0.7).x(0).width(40).ease(Ease::ElasticOut);
    Scene::child->face().newEmotion("D_LINKSMA", 1);
    SoundManager::playSound("D_bakterijos_reakcijos_0" + std::to_string(id_));
    fuse_ = Time::delay(*this, 0.3, [this] { explode(); });
}

void Microbe::explode() {
    // If a release got here first, the fuse would otherwise set off a second explosion.
    Time::clearDelay(fuse_);
    forbidPull();
    tween(*inner, 0.1).alpha(0).then([this] { inner->dispose(); });
    // Added to the microbe and not to `inner`, which is disposed of after 0.1 s and would take the
    // burst with it.
    add<Explosion>(burstColor_, id_).setPosition(inner->position());
}

}  // namespace game
