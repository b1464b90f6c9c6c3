/*
 * Animates steam, foam and dust. renew() resets what an earlier life changed, since the pool hands
 * the same objects out again. update() then moves, scales and fades the particle until it returns
 * itself to the pool.
 */
#include "game/core/particles/ParticleKinds.h"

#include <algorithm>

#include "game/core/particles/ObjectPool.h"

namespace game {

SmokeParticle::SmokeParticle() {
    addImage("inhalatorTexture", {.scale = 3, .anchor = kCenter});
}

void SmokeParticle::renew(Vec2 emitter) {
    set({.x = emitter.x, .y = emitter.y, .rotation = random(0, 2 * kPi), .scale = 0.7, .alpha = 0});
    speedY_ = -random(30, 80);
    lifeTime_ = 2;
    growing_ = true;
}

// Alpha climbs by 1 a second to about 0.5, holds, and falls during the last of the 2 seconds. The
// wisp is thus invisible from about 1.5 seconds on, but goes back only at 2.
void SmokeParticle::update(double seconds) {
    y += speedY_ * seconds;
    if (growing_) alpha += seconds;
    if (alpha >= 0.5) growing_ = false;
    if (lifeTime_ < 1) alpha = std::max(0.0, alpha - seconds);
    setScale(scaleX + 0.2 * seconds);
    speedY_ -= 0.1 * seconds;
    lifeTime_ -= seconds;
    if (lifeTime_ <= 0) ObjectPool::instance().returnObj(*this);
}

PuffParticle::PuffParticle(const Look& look) : look_(look) {
    addImage(look.texture, {.scale = look.pictureScale, .anchor = kCenter});
}

void PuffParticle::renew(Vec2 emitter) {
    set({.x = emitter.x,
         .y = emitter.y,
         .rotation = random(0, 2 * kPi),
         .scale = look_.startScale,
         .alpha = 1});
    if (look_.falls) velocity_ = {random(-30, 30), random(-30, 120)};
    lifeTime_ = 0.7;
    growing_ = true;
}

void PuffParticle::update(double seconds) {
    if (look_.falls) {
        setPosition(position() + velocity_ * seconds);
        velocity_.y += 2;
    }

    double size = scaleX;
    if (growing_) size += look_.growth * seconds;
    if (size >= look_.fullScale) {
        growing_ = false;
        // The drill's dust starts at 0.4, above its full scale of 0.2, so its first update brings
        // it down to 0.2.
        if (look_.heldAtFullScale) size = look_.fullScale;
    }
    if (lifeTime_ < 0.4) {
        alpha = std::max(0.0, alpha - seconds);
        size -= 0.3 * seconds;
    }
    lifeTime_ -= seconds;
    setScale(size);
    // The size ends this life, not `lifeTime_`: foam shrinks from 0.2 by 0.3 a second, starting
    // 0.3 seconds in, and is gone after nearly 1 second.
    if (size <= 0) ObjectPool::instance().returnObj(*this);
}

}  // namespace game
