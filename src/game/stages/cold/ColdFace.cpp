/*
 * Adds the signs of a cold to the face, and swaps its mouth for a large one while the throat is
 * sprayed. CursorMovement calls sneeze until coolDown cancels the handle. The sneeze spray and the
 * large mouth are built at their first use and kept for the next. The swap back waits for the
 * closing movement, and closing_ holds that wait so that a new opening can call it off.
 */
#include "game/stages/cold/ColdFace.h"

#include "game/core/Setup.h"
#include "game/core/Time.h"
#include "game/core/particles/Particles.h"
#include "game/core/util/Layout.h"
#include "game/patient/CursorMovement.h"

namespace game {

ColdFace::ColdFace()
    : sickNose(nose.add<Nose>()),
      redface_(addImage("redface", {.alpha = 0.6, .anchor = kCenter, .touchable = false})),
      perspiration_(add<Perspiration>()),
      sneezing_(CursorMovement::onSneeze(*this, [this] { sneeze(); })) {
    carry(*redface_, kSkull, kSkullRest);
    carry(perspiration_, kSkull, kSkullRest - Vec2{0, 43});
    perspiration_.start();
    // Comes last, to lie above the flush and the sweat that were just added.
    plaukaiTop.toFront();
}

void ColdFace::coolDown() {
    sneezing_.cancel();
    perspiration_.stop();
    tween(*redface_, 1).alpha(0).then([this] { redface_->dispose(); });
}

void ColdFace::sneeze() {
    setCurrentEmotion("sneeze");
    mouth.newEmotion("ciaudi_issizioja");
    Time::delay(*this, 0.5, [this] {
        // Again, or an expression in between would leave the eyes shut.
        setCurrentEmotion("sneeze");
        mouth.newEmotion("ciaudi");
        eyeCover.newEmotion("eNoUzsimerkusi");
        eyeCover2.newEmotion("eNoUzsimerkusi");
    });
    CursorMovement::sneeze(*this, [this] { returnToNeutral(); });

    // The emitter has to exist before the two delays below, which use it without a check.
    if (!sneezeSpray_) addSneezeSpray();
    sneezeSpray_->toFront();
    // The burst lasts 0.1 s and starts 0.2 s after the mouth has changed to "ciaudi".
    Time::delay(*this, 0.7, [this] { sneezeSpray_->start(); });
    Time::delay(*this, 0.8, [this] { sneezeSpray_->stop(); });
}

void ColdFace::addSneezeSpray() {
    sneezeSpray_ = setParams(add<Emitter>("seawaterParticle", "creamTexture"), {.rotation = 3.14});
    carry(*sneezeSpray_, kFeatures, kMouthRest + Vec2{0, 3});

    EmitterSettings& settings = sneezeSpray_->settings;
    settings.speed = 200;
    settings.gravity.y = 10;
    settings.lifespan = 0.3;
    settings.lifespanVariance = 0.3;
    settings.angleVariance = 1;
    settings.maxParticles = 40;
    settings.startSize = 2;
    settings.endSize = 12;
    settings.startColor.alpha = 1;
    settings.endColor.alpha = 0;
    settings.positionVariance = {8, 8};
    settings.blend = Particles::kMistBlend;
}

void ColdFace::openMouth() {
    if (!coldMouth) {
        coldMouth = setParams(add<ColdMouth>(), {.scale = 0.4});
        carry(*coldMouth, kFeatures, {0, 50});
    }
    Time::clearDelay(closing_);  // the spray can be back in hand before the mouth has closed
    newEmotion("PURSKIA_I_BURNA");
    tween(*this, 0.4).value(mouthPosY, Setup::character().cold_mouthPos);
    nose.toFront();
    mouth.visible = false;
    coldMouth->visible = true;
    coldMouth->open();
}

void ColdFace::closeMouth() {
    // The large mouth is missing until openMouth has run once, and then there is nothing to close.
    if (!coldMouth) return;
    coldMouth->close();
    newEmotion(Emotions::NEAUTRAL);
    tween(*this, 0.2).value(mouthPosY, 0);
    // The 0.3 s match the closing of OpenMouth; a shorter wait would cut that movement off.
    closing_ = Time::delay(*this, 0.3, [this] {
        coldMouth->visible = false;
        mouth.visible = true;
        mouth.toFront();
        newEmotion(Emotions::NEAUTRAL);
    });
}

}  // namespace game
