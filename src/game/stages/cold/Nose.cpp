/*
 * Draws a sick nose over the face and heals it spray by spray. The drops all grow through one
 * helper, which picks the path for a girl or a boy. Once putSeawater() has moved the bottle into
 * this node, each sprayed signal runs heal(), which takes the next look from kHealing. After the
 * last look the bottle fades out and the table moves on to the throat spray.
 */
#include "game/stages/cold/Nose.h"

#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/patient/CursorMovement.h"
#include "game/stages/cold/ColdTable.h"
#include "game/stages/cold/SeawaterDrag.h"

namespace game {

// Where a drop starts and ends for each kind of face, with its final size and the time it takes.
struct Nose::Growth {
    struct Way {
        Vec2 from, to;
    };

    Way girl, boys;
    double scale;
    double seconds;
};

namespace {

constexpr Pose kSwollen{.scale = 1.3, .anchor = kCenter};

/// The red nose after each spray.
constexpr Pose kHealing[] = {
    {.scale = 1.2},
    {.scale = 1.1, .alpha = 1},
    {.scale = 1.1, .alpha = 0.7},
    {.scale = 1, .alpha = 0},
};

constexpr double kBottleY = 330;
constexpr double kBottleDip = 55;

/// The boys' noses sit lower than the girl's.
double belowNose(double y) {
    // Stage y grows downwards, so 330 for a girl becomes 350 for a boy.
    return Setup::isGirl() ? y : y + 20;
}

}  // namespace

Nose::Nose()
    : redNose_(addImage("nose_sick", kSwollen)),
      white_(addImage(
          "seawater/seawater_white",
          {.x = -50.95, .y = belowNose(7.86), .scale = 1.55, .alpha = 0.75, .visible = false})),
      drop1_(addImage("nose_drop2", {.anchor = kTopCenter, .visible = false})),
      drop2_(addImage("nose_drop2", {.anchor = Vec2{0.35, 0}, .visible = false})),
      redNoseTop_(addImage("nose_sick_up", kSwollen)) {
    redNoseTop_.visible = false;
}

void Nose::creteDrops() {
    // The flag stays set until clear(), so repeated calls do not make the first drop grow anew.
    if (dropsOn_) return;
    grow(drop1_, {.girl = {{15, 0}, {16.22, -14.27}},
                  .boys = {{24, 15}, {25.62, 3.56}},
                  .scale = 0.7,
                  .seconds = 0.5});
}

void Nose::createDrop2() {
    grow(drop2_, {.girl = {{-18, 0}, {-24.78, -12.32}},
                  .boys = {{-30, 15}, {-33.52, 7.76}},
                  .scale = 0.6,
                  .seconds = 0.8});
}

void Nose::createDrop3() {
    // This is the first drop's image again; grow() puts it back to its small starting pose.
    grow(drop1_, {.girl = {{17, 0}, {16.22, -14.27}},
                  .boys = {{24, 15}, {24.45, 3.48}},
                  .scale = 0.75,
                  .seconds = 0.5});
}

void Nose::grow(Image& drop, const Growth& growth) {
    const Growth::Way& way = Setup::isGirl() ? growth.girl : growth.boys;
    raise();
    dropsOn_ = true;
    redNoseTop_.visible = true;
    drop.set({.x = way.from.x, .y = way.from.y, .scale = 0.1, .visible = true});
    tween(drop, growth.seconds).position(way.to).scale(growth.scale);
}

void Nose::clear() {
    dropsOn_ = false;
    drop1_.visible = false;
    drop2_.visible = false;
}

void Nose::showGuide() {
    white_.visible = true;
    raise();
}

void Nose::putSeawater(SeawaterDrag& seawater) {
    seawater_ = seawater;
    DisplayObjectUtil::changeParent(seawater, *this);
    raise();
    seawater.gotoZero();
    // Listening begins before startSpray() lets taps through, so the very first spray already
    // counts.
    seawater.sprayed.listen(*this, [this] { heal(); });
    tween(seawater, 0.3).to({-6.27, belowNose(kBottleY), 0}).then([this] {
        seawater_->startSpray();
        hideGuide();
    });
}

void Nose::heal() {
    SeawaterDrag& bottle = *seawater_;
    // The bottle ignores taps while started is set. Clearing it in this callback is what allows
    // the next spray.
    CursorMovement::noseUp(bottle, [&bottle] { bottle.started = false; });
    tween(bottle, 0.3).y(belowNose(kBottleY + kBottleDip)).ease(Ease::CubicInOut);
    // The bottle dips by 55 in the first 0.3 seconds, waits, and is back up 1.4 seconds after the
    // spray.
    tween(bottle, 0.3).y(belowNose(kBottleY)).ease(Ease::CubicInOut).delay(1.1);

    tween(redNose_, 0.1).to(kHealing[sprays_]);
    tween(redNoseTop_, 0.1).to(kHealing[sprays_]);
    Scene::child->face().newEmotion("N_Purskia_i_nosi", 1);
    // The count goes up after its use as an index: the first spray uses entry 0, the fourth uses
    // entry 3 and makes the count 4, which ends the treatment.
    if (++sprays_ == std::size(kHealing)) dismissBottle();
}

void Nose::dismissBottle() {
    // Taps must stop at once, not after the fade, since a fifth spray would read past the end of
    // kHealing.
    seawater_->active = false;
    tween(*seawater_, 0.2).alpha(0).delay(0.5).then([this] {
        seawater_->dispose();
        Scene::coldTable->setState(ColdTable::kThroatSpray);
    });
}

}  // namespace game
