/*
 * Adds a wobble, a swelling and a trip to the bin to the general pull-out behaviour. createVibro()
 * allows the pull and starts a wobble that keeps renewing itself. When the tooth comes out, the
 * wobble ends, the gum shrinks and the tooth moves to a holder above the lips; letting go then
 * drops it in the bin and signals onRemove.
 */
#include "game/stages/dentist/BadTooth.h"

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/TouchUtil.h"
#include "game/stages/dentist/DentistTable.h"

namespace game {

BadTooth::BadTooth(Node& overLips)
    : PullOut({.damping = 0.3, .maxPull = 12}),
      overLips_(overLips),
      backGum_(addImage("badt_dantena_back", {.x = -4.5, .y = -46})),
      frontGum_(addImage("badt_dantena", {.x = 6.5, .y = -23.5, .touchable = false})),
      tooth_(inner->add()) {
    // Touch stays off until createVibro() turns it on.
    touchable = false;
    inner->toFront();
    frontGum_.toFront();
    frontGum_.pivotY = frontGum_.size().x / 2;

    tooth_->pivotY = tooth_->addImage("badt").size().y / 2;
    tooth_->addImage("face_smile", {48.11, -2.39, 0.76});
    yellow = tooth_->addImage("bad_geltonas");
    addTouchPad(*inner, {.scaleX = 3, .scaleY = 2, .anchor = kLeftCenter});

    addWobble(wobble_, *tooth_, {-0.05, 0.08, -0.1, 0.1, -0.1, 0.08, -0.05, 0});
    // Each wobble books the next one a second after it ends, so shake() needs calling only once.
    wobble_.wait(0).then([this] { nextShake_ = Time::delay(*this, 1, [this] { shake(); }); });
}

void BadTooth::createVibro() {
    touchable = true;
    allowPull();
    shake();
}

void BadTooth::shake() {
    SoundManager::playSound("D_dantukas_kliba");
    wobble_.play();
}

void BadTooth::onGrab() {
    tween(*tooth_, 0.1).x(10);
}

void BadTooth::springBack() {
    PullOut::springBack();
    // Takes back the shift of 10 that onGrab() gave the tooth.
    tween(*tooth_, 0.3).x(0);
}

void BadTooth::onComeOut() {
    SoundManager::playSound("D_dantukas_istraukia");
    tooth_->stopTweens();
    wobble_.stop();
    // The wobble may be in its pause just now; the booked shake has to go as well, or it would
    // start the wobble again.
    Time::clearDelay(nextShake_);
    tween(backGum_, 5).y(-18).scale(0.46);
    tween(frontGum_, 5).position({-1, -9}).scale(0.46);
    Scene::dentistTable->bin.prepare();

    // The pull goes on in this node's space, so the new holder has to lie just as it does.
    Node& holder = overLips_.add();
    holder.setTransform(transformTo(overLips_));
    inner->moveTo(holder);
}

void BadTooth::onRelease() {
    Scene::dentistTable->bin.putInside(*inner);
    onRemove.dispatch();
}

}  // namespace game
