/*
 * Builds the head from its parts, passes expressions on to mouth, lids and brows, and shifts the
 * parts with the gaze. The constructor registers the face as a follower, so each gaze point
 * reaches `update`, which places the parts and then turns the eyes. Expressions pass through
 * `newEmotion`, which also keeps the timer for going back to the resting one.
 */
#include "game/patient/face/Face.h"

#include "game/core/Setup.h"
#include "game/core/Time.h"
#include "game/patient/CursorMovement.h"

namespace game {

namespace {

/// The features are drawn a tenth larger, and further apart, than their numbers say.
constexpr double kScale = 1.1;

constexpr double kEyeRadius = 40;

}  // namespace

// Members are initialised in the order the header declares them, which sets the stacking from back
// to front. `hit_nose` also needs `faceItemsHolder` to exist already.
Face::Face()
    : ear_left(addImage("ausis", {.scaleX = -1})),
      ear_right(addImage("ausis")),
      skull(addImage("face2", {.scale = 2.0 / 3, .anchor = kCenter, .touchable = false})),
      eyeball_left(add<EyeBall>()),
      eyeball_right(add<EyeBall>()),
      eyeCover(add<EyeCovers>(EyeCovers::Side::Left)),
      eyeCover2(add<EyeCovers>(EyeCovers::Side::Right)),
      eyeBrow(add<EyeBrows>()),
      nose(addNose()),
      cheek_left(addImage("cheek", {.scale = 0.7, .scaleX = -0.7})),
      cheek_right(addImage("cheek", {.scale = 0.7})),
      mouth(add<Mouth>()),
      plaukaiTop(addImage("hair_top2", {.scale = 0.625, .anchor = kCenter, .touchable = false})),
      faceItemsHolder(add()),
      hitArea1(add<HitArea>(Vec2{10, 60}, 30)),
      hit_right_eye(add<HitArea>(Vec2{50, -20}, kEyeRadius)),
      hit_left_eye(add<HitArea>(Vec2{-50, -20}, kEyeRadius)),
      hit_nose(faceItemsHolder.add<HitArea>(Vec2{0, Setup::isGirl() ? 35.0 : 55.0}, 40)) {
    eyeball_left.setScale(0.53 * kScale);
    eyeball_right.setScale(0.53 * kScale);
    eyeCover.setScale(0.65 * kScale);
    eyeCover2.set({.scale = 0.65 * kScale, .scaleX = -0.65 * kScale});
    mouth.setScale(0.6 * kScale);
    mouth.browsWanted.listen(*this, [this](int pose) { eyeBrow.takePose(pose); });

    CursorMovement::registerObject(*this);
    returnToNeutral();
    update({});
}

Node& Face::addNose() {
    Node& added = add();
    added.setScale(0.5 * kScale);
    added.addImage("nose", {.scale = 1.2, .anchor = kCenter});
    if (Setup::isGirl()) {
        added.addImage("starzdanos", {.x = 1.16, .y = -22.13, .scale = 1.1, .anchor = kCenter});
    }
    return added;
}

void Face::newEmotion(std::string_view name, std::optional<double> seconds) {
    if (name == Emotions::kThankYou) {
        isThankyou_ = true;
        // The lock ends 0.1 s before the expression does, or the return to neutral would be
        // refused too. With 2 s, it opens at 1.9 and neutral follows at 2.
        Time::delay(*this, seconds.value_or(1) - 0.1, [this] { isThankyou_ = false; });
    } else if (isThankyou_) {
        return;
    }

    // An earlier expression's timer must not cut this one short. It is renewed before the check
    // for a repeat, so that repeats prolong the time.
    Time::clearDelay(toNeutral_);
    if (seconds) toNeutral_ = Time::delay(*this, *seconds, [this] { returnToNeutral(); });
    if (name == currentEmotion_) return;

    currentEmotion_ = name;
    mouth.newEmotion(name);
    eyeCover.newEmotion(name);
    eyeCover2.newEmotion(name);
    eyeBrow.newEmotion(name);
}

// During a thank-you the request is refused, but the name is kept for the next return to neutral.
void Face::setNeutralPosition(std::string_view name) {
    neutralPosition_ = name;
    returnToNeutral();
}

void Face::blink() {
    eyeCover.blink();
    eyeCover2.blink();
}

void Face::guardEyes(Vec2 tip) {
    if (hit_left_eye.globalHit(tip) || hit_right_eye.globalHit(tip)) refuse();
}

void Face::refuse() {
    newEmotion("eNoUzsimerkusi", 1);
    CursorMovement::sayNo();
}

void Face::update(Vec2 point) {
    gaze_ = fromStage(point);
    // The parts go first, because the eyeball measures the gaze from its own position.
    placeParts();
    eyeball_left.update(point);
    eyeball_right.updateEq(eyeball_left);
}

// If a part is carried twice, the later entry decides its place.
void Face::carry(Node& part, double depth, Vec2 rest) {
    carried_.push_back({part, depth, rest});
    placeParts();
}

void Face::placeParts() {
    // `apart` is half the gap before scaling: 85 puts each ear 93.5 units from the middle.
    const auto placePair = [](Node& left, Node& right, Vec2 middle, double apart) {
        left.setPosition(middle - Vec2{apart * kScale, 0});
        right.setPosition(middle + Vec2{apart * kScale, 0});
    };
    const Setup::Character& child = Setup::character();
    // The differing divisors make the turn: a gaze 300 to the right moves the features 10, the
    // hair 6, the skull 3.75 and the ears 2.5.
    const Vec2 features = gaze_ / kFeatures;
    // Features give way to an open mouth by different shares: a `mouthPosY` of 10 moves the eyes
    // 7, the nose 9 and the hair 3.
    const Vec2 eyes = features + Vec2{0, 0.7 * mouthPosY};

    placePair(ear_left, ear_right, {gaze_.x / 120, gaze_.y / kSkull + child.earYPos}, 85);
    placePair(eyeball_left, eyeball_right, eyes - Vec2{0, 7 * kScale}, 51);
    placePair(eyeCover, eyeCover2, eyes - Vec2{0, 48 * kScale}, 96);
    placePair(cheek_left, cheek_right, {features.x, 0.6 * features.y + 7 * kScale}, 10);
    skull.setPosition(gaze_ / kSkull + kSkullRest);
    plaukaiTop.setPosition(gaze_ / 50 + Vec2{0, 35 + 0.3 * mouthPosY + hairAddPos});
    eyeBrow.setPosition(features +
                        Vec2{0, -44 * kScale + mouthPosY * child.dentist_mouthPos_eyebrowKof});
    nose.setPosition(features + Vec2{0, 16 + 0.9 * mouthPosY + noseAddPos});
    mouth.setPosition(features + kMouthRest);
    faceItemsHolder.setPosition(features);

    for (const Carried& carried : carried_) {
        // An entry whose reference is empty is skipped but stays in the list.
        if (carried.part) carried.part->setPosition(gaze_ / carried.depth + carried.rest);
    }
}

}  // namespace game
