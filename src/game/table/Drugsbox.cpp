/*
 * Runs one visit of the bag as a chain of delayed steps. slideIn() brings it in and, once it
 * stands still, openBox() starts listening for a tap on the front. The tap leads through
 * openBoxAni() to showStars(), which reports through onComplete and sends the bag off again. The
 * tap listener exists only from openBox() until the tap, so each visit opens once.
 */
#include "game/table/Drugsbox.h"

#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/particles/Particles.h"
#include "game/core/util/Layout.h"
#include "game/core/util/TouchUtil.h"

namespace game {

struct Drugsbox::Shape {
    Pose back, front, handle;

    static const Shape kClosed;
    static const Shape kOpen;
};

constexpr Drugsbox::Shape Drugsbox::Shape::kClosed{
    .back = {.x = 0, .y = 4.69, .scaleY = 1, .skewX = 0},
    .front = {.x = 9, .y = 159.85, .scaleY = 1, .skewX = 0},
    .handle = {.x = 35.62, .y = -96.56, .rotation = -0.19},
};

constexpr Drugsbox::Shape Drugsbox::Shape::kOpen{
    .back = {.x = -31.31, .y = 16.69, .scaleY = 0.95, .skewX = -0.2},
    .front = {.x = 9, .y = 162, .scaleY = 0.95, .skewX = 0.1},
    .handle = {.x = 51.56, .y = -85.31},
};

namespace {
constexpr Vec2 kAway{300, -155};
constexpr double kOnTableX = 20;
}  // namespace

Drugsbox::Drugsbox()
    : back_(addImage("lagaminas_back", Shape::kClosed.back)),
      star_(setParams(add<Clip>("star/star", 30),
                      {.x = -115.75, .y = 23.44, .scale = 1.4, .touchable = false})),
      front_(addImage("lagaminas_front", Shape::kClosed.front)),
      handle_(addImage("lagaminas_ranka", Shape::kClosed.handle)) {
    front_.pivotY = front_.size().y - 15;
    handle_.touchable = false;  // its canvas overlaps the front, which takes the tap
    set({.scale = 0.5, .visible = false});
}

void Drugsbox::slideIn() {
    stopTweens();  // or a farewell still pending would carry it off unopened
    set({.x = kAway.x, .y = kAway.y, .visible = true});
    toFront();
    tween(*this, 1).x(kOnTableX).ease(Ease::BackOut);
    SoundManager::playSound("Doctor_in", 2);
    // The slide takes 1 second; the extra 0.1 lets the bag come to rest before it takes a tap.
    Time::delay(*this, 1.1, [this] { openBox(); });
}

void Drugsbox::openBox() {
    touchable = true;
    TouchUtil::addTap(front_, [this] { openBoxAni(); });
}

void Drugsbox::openBoxAni() {
    // Goes first, so that a second tap during the opening cannot start the chain again.
    TouchUtil::removeTap(front_);
    touchable = false;
    SoundManager::playSound("G_Lagaminas_atsidaro", 2);
    takeShape(Shape::kOpen);
    star_.setFrame(0);
    Time::delay(*this, 0.4, [this] { star_.play(); });
    // The parts need 0.5 seconds to open, so the sparkles and the signal wait until the bag is
    // fully open.
    Time::delay(*this, 0.55, [this] { showStars(); });
}

void Drugsbox::showStars() {
    Emitter& sparkles =
        setParams(Particles::createTableParticle(*this), {.x = -35, .y = 290, .scale = 2});
    sparkles.start();
    Time::delay(sparkles, 0.2, [&sparkles] { sparkles.stop(); });

    // The bag shuts in the first 0.5 seconds, stands until 1 and is gone at 2, while onComplete
    // goes out at once: the tool appears with the bag still there.
    tween(*this, 1).x(kAway.x).ease(Ease::BackIn).delay(1);
    takeShape(Shape::kClosed);
    SoundManager::playSound("Doctor_out", 1, 1);

    onComplete.dispatch();
    toFront();  // over whatever has come out
}

void Drugsbox::takeShape(const Shape& shape) {
    tween(back_, 0.5).to(shape.back);
    tween(front_, 0.5).to(shape.front);
    tween(handle_, 0.5).to(shape.handle);
}

}  // namespace game
