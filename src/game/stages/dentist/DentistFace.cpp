/*
 * Takes the face from a swollen cheek to a wide-open mouth and back to a smile. A tap on the cheek
 * puts the table in its cleaning state, and the table then calls `makeBigMouth`. That hides the
 * normal mouth and waits for the bad tooth's removal, upon which `removeBigScheek` brings the
 * normal mouth back and asks the scene for its ending.
 */
#include "game/stages/dentist/DentistFace.h"

#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/core/util/TouchUtil.h"
#include "game/patient/Child.h"
#include "game/stages/dentist/DentistTable.h"
#include "game/stages/dentist/Pain.h"
#include "game/table/ChildScene.h"

namespace game {

namespace {
constexpr Vec2 kCheekRest = Face::kSkullRest + Vec2{-135, -83};
// Counted from the cheek, so a change to the cheek's place moves the bolts too.
constexpr Vec2 kPainRest = kCheekRest + Vec2{35, 105};
constexpr Vec2 kBigMouthRest{0, 33};
constexpr Vec2 kRaisedEye{42, -65};
constexpr double kRaisedEyeRadius = 35;
}  // namespace

DentistFace::DentistFace() : bigCheek_(addImage("big_cheek", {.scale = 0.55})) {
    makeToothache();
}

void DentistFace::makeToothache() {
    carry(bigCheek_, kSkull, kCheekRest);
    cheek_left.visible = cheek_right.visible = false;
    // The cheek was added after the base face's parts, so this one has to be raised to stay above
    // it.
    plaukaiTop.toFront();
    TouchUtil::addTap(bigCheek_, [this] { onCheekTap(); });

    pain_ = setParams(add<Pain>(), {.rotation = 1.03});
    carry(*pain_, kSkull, kPainRest);
}

void DentistFace::onCheekTap() {
    // Comes first, so that a second tap cannot set the state or dispose of the pain again.
    TouchUtil::removeTap(bigCheek_);
    Scene::dentistTable->setState(DentistTable::kCleaning);
    pain_->dispose();
    SoundManager::playSound("D_zandukas_paspaudimas");
    Scene::child->stopBlinking();
}

void DentistFace::makeBigMouth() {
    newMouth = setParams(add<BigMouth>(), {.scale = 0.59});
    carry(*newMouth, kFeatures, kBigMouthRest);
    mouth.visible = false;
    newMouth->open();
    newMouth->bigT.onRemove.once(*this, [this] { removeBigScheek(); });

    const Setup::Character& child = Setup::character();
    tween(*this, 0.4)
        .value(mouthPosY, child.dentist_mouthPos)
        .value(hairAddPos, child.dentist_mohairPos)
        .value(noseAddPos, child.dentist_nosePos);
    setNeutralPosition("DEmotionNeutral");

    // The eyes' hit areas move up with them, mirrored about the middle at x = -42 and 42.
    hit_left_eye.setPosition({-kRaisedEye.x, kRaisedEye.y});
    hit_right_eye.setPosition(kRaisedEye);
    hit_left_eye.setRadius(kRaisedEyeRadius);
    hit_right_eye.setRadius(kRaisedEyeRadius);
}

void DentistFace::removeBigScheek() {
    tween(bigCheek_, 0.5).alpha(0);
    tween(*newMouth, 0.5).scale(0.2).ease(Ease::BackIn).delay(0.5);
    setNeutralPosition(Emotions::NEAUTRAL);
    tween(*this, 0.4).value(mouthPosY, 0).value(hairAddPos, 0).value(noseAddPos, 0).delay(0.87);

    // The big mouth starts to shrink at 0.5 s and takes 0.5 s, so at 1 s the two mouths can be
    // swapped.
    Time::delay(*this, 1, [this] {
        Scene::childScene->showFinal();
        newMouth->visible = false;
        mouth.visible = true;
        mouth.toFront();
        newEmotion(Emotions::E_SYPSENA);
    });
}

}  // namespace game
