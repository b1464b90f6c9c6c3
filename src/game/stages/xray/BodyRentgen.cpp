/*
 * Builds the patient's body for the x-ray stage and carries it from a swaying broken arm to a
 * bound one. `createMove` starts the sway and `stopMove` ends it; `prepareHand` swaps in the set
 * limb and opens the drop area, and `putGyps` seats the cast, binds it and shows the final scene.
 * The poses come from a table for each child, while the seat of the cast is kept apart, so that a
 * body without these arms can use the same steps.
 */
#include "game/stages/xray/BodyRentgen.h"

#include "game/core/Scene.h"
#include "game/core/util/DragUtil.h"
#include "game/core/util/Layout.h"
#include "game/stages/xray/GypsDrag.h"
#include "game/table/ChildScene.h"

namespace game {

struct BodyRentgen::Arms {
    Pose upperArm;
    Pose broken;
    Vec2 elbow;  ///< the pivot of the broken forearm
    double swayAngle;
    double restAngle;
    Pose healthy;
    Pose healed;
    Pose slingBack;
    Pose slingFront;
};

namespace {

constexpr BodyRentgen::Arms kGirl{.upperArm = {-27.18, 78.78, 0.98, 0.67},
                                  .broken = {-115.81, 143.76, -0.3, 0.67},
                                  .elbow = {228, 105},
                                  .swayAngle = -0.1,
                                  .restAngle = -0.2,
                                  .healthy = {32.02, 72, -0.03, 0.67},
                                  .healed = {-111.26, 168.03, 0.05, 0.67},
                                  .slingBack = {-88.49, 41.49, 0, 1.16},
                                  .slingFront = {-98.69, 44.98, 0, 1.1}};

constexpr BodyRentgen::Arms kBoy{.upperArm = {-45.95, 78.67, 0.83, 0.67},
                                 .broken = {-138.29, 156.66, 0.1, 0.67},
                                 .elbow = {28, 24},
                                 .swayAngle = 0.3,
                                 .restAngle = 0.2,
                                 .healthy = {39.23, 73.09, -0.05, 0.67},
                                 .healed = {-116.73, 198.5, -1.2, 0.67},
                                 .slingBack = {-94.55, 39.47, 0, 1.2},
                                 .slingFront = {-89.6, 39.92, 0, 1.13}};

// Shared by both children, unlike the healed forearm, which has a pose in each table.
constexpr Pose kUpperArmHealed{-49.56, 85.88, 0.43, 0.67};
constexpr double kCastReach = 70;

}  // namespace

BodyRentgen::BodyRentgen() : BodyRentgen(kGirl) {}

BodyRentgenBoy::BodyRentgenBoy() : BodyRentgen(kBoy) {}

// The seat constructor runs first and leaves `arms_` null, so the table must be set before
// `createMove` reads it. Only the address is kept: the table has to outlive the body, as the
// constants above do.
BodyRentgen::BodyRentgen(const Arms& arms)
    : BodyRentgen(Seat{.target = {-28, 191}, .pose = {-34.66, 172.56, 0, 1.07}, .seconds = 0.3}) {
    arms_ = &arms;
    handjfl_ = setParams(addImage("handhalf", arms.upperArm), {.pivot = Vec2{47, 33}});
    hand_ = setParams(addImage("bodyrentgen_hand", arms.broken), {.pivot = arms.elbow});
    rightHandImg = addArm(arms.healthy);
    addDress();
    createMove();
}

Image& BodyRentgen::addArm(const Pose& pose) {
    return setParams(addImage("hand", pose), {.pivot = Vec2{18, 20}});
}

// The second step takes the angle the forearm has now, before any swaying, so each round ends
// where it began. The girl's arm goes from -0.3 to -0.1 and back in two seconds.
void BodyRentgen::createMove() {
    sway_.add(*hand_, 1).rotation(arms_->swayAngle).ease(Ease::CubicInOut);
    sway_.add(*hand_, 1).rotation(hand_->rotation).ease(Ease::CubicInOut);
    sway_.loop();
}

void BodyRentgen::stopMove() {
    // A body built from a seat alone has no forearm to bring to rest.
    if (!hand_) return;
    sway_.stop();
    tween(*hand_, 1).rotation(arms_->restAngle).ease(Ease::CubicInOut);
}

void BodyRentgen::prepareHand() {
    hand_->dispose();
    addImage("bodyrentgen_hand_healed", arms_->healed);
    handjfl_->set(kUpperArmHealed);
    awaitCast();
}

void BodyRentgen::awaitCast() {
    handHit = add<HitArea>(seat_.target, kCastReach);
}

// The cast joins the body first, because the seat's pose is given in the body's space. `gotoZero`
// and the slide to the seat start together; the binding waits for the slide to end.
void BodyRentgen::putGyps(GypsDrag& cast) {
    DisplayObjectUtil::changeParent(cast, *this);
    cast.gotoZero();
    tween(cast, seat_.seconds).to(seat_.pose).then([this, &cast] {
        createBintas(cast);
        Scene::childScene->showFinal();
    });
}

// The order makes the layers: the back of the sling, the cast raised above it, and the front of
// the sling added last, over both.
void BodyRentgen::createBintas(GypsDrag& cast) {
    fadeInBandage("bintasg2", arms_->slingBack);
    cast.toFront();
    DragUtil::initDrag(cast);
    fadeInBandage("bintasg1", arms_->slingFront);
}

void BodyRentgen::fadeInBandage(std::string_view texture, const Pose& pose) {
    tween(setParams(addImage(texture, pose), {.alpha = 0}), 0.3).alpha(1);
}

}  // namespace game
