/*
 * Layers the patient over its room: background, back hair, then what `dress` adds. `dress` must
 * supply a face, because blinking and greeting look it up when they run.
 */
#include "game/patient/Child.h"

#include "game/core/Scene.h"
#include "game/core/Time.h"
#include "game/patient/CursorMovement.h"

namespace game {

Child::Child(void (*dress)(Child&))
    : background(add<Background>()),
      plaukaiBack(
          addImage("hair_back", {.y = kHairRest.y, .anchor = kCenter, .touchable = false})) {
    Scene::child = *this;
    dress(*this);
    CursorMovement::registerObject(*this);
    blinking_ = CursorMovement::onBlink(*this, [this] { face().blink(); });
}

void Child::createHeadMoveBendra() {
    greeting_.wait(3).then([this] { face().newEmotion("Bendra_pradine", 0.6); });
    // The greeting replays itself through a delay, so each pause is drawn anew.
    greeting_.wait(2.9).then(
        [this] { nextGreeting_ = Time::delay(*this, random(2, 6), [this] { greeting_.play(); }); });
    greeting_.play();
}

void Child::stopHeadMove() {
    // A pending delay would otherwise call `play` later.
    Time::clearDelay(nextGreeting_);
    greeting_.clear();
}

void Child::update(Vec2 point) {
    // Measured from the rest position, so shifts do not add up: a gaze 160 to the right puts the
    // hair 2 to the left.
    plaukaiBack.setPosition(kHairRest - fromStage(point) / 80);
}

}  // namespace game
