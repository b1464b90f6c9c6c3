/*
 * Builds a skeleton behind a movable window and keeps its parts animated and sounding. A table for
 * each child gives the limb, the fracture and the mouth; the rest is shared. Everything seen hangs
 * from `holder` inside the mask, so moving the window means moving both. Sounds are started from
 * the armatures' loop and completion events, with the levels read from `Scene::rentgenTable` at
 * that moment, so a changed level is heard from the next sound on.
 */
#include "game/stages/xray/BodyRentgenBlack.h"

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/util/Layout.h"
#include "game/stages/xray/RentgenSounds.h"
#include "game/stages/xray/RentgenTable.h"

namespace game {

namespace {

constexpr double kVoiceDelay = 0.3;
constexpr std::string_view kBrokenArm = "bodyrentgen_blasckhand";
// Also the pose of the broken leg's picture, which therefore lines up with the body without
// numbers of its own.
constexpr Pose kBody{.x = -100, .y = -256, .scale = 2.0 / 3, .pivot = Vec2{343, 306}};

}  // namespace

struct BodyRentgenBlack::Skeleton {
    std::string_view limb;  ///< the picture with the fracture in it
    Pose limbPose;
    bool limbBehind = false;
    Vec2 fracture;
    Vec2 spot;
    Vec2 mouth{-37, -43};
    double songDelay = kVoiceDelay;  ///< of the last of the mouth's sounds
    bool dances = true;
};

namespace {

constexpr BodyRentgenBlack::Skeleton kGirl{.limb = kBrokenArm,
                                           .limbPose = {.x = -117.98,
                                                        .y = 125.73,
                                                        .rotation = -0.2,
                                                        .scale = 0.67,
                                                        .pivot = Vec2{228, 105}},
                                           .limbBehind = true,
                                           .fracture = {-150, 120},
                                           .spot = {-160, 120},
                                           .songDelay = 0.5};

constexpr BodyRentgenBlack::Skeleton kBoy{
    .limb = kBrokenArm,
    .limbPose = {.x = -127.51, .y = 132.17, .rotation = 0.19, .scale = 0.67, .pivot = Vec2{38, 24}},
    .fracture = {-120, 170},
    .spot = {-130, 170}};

constexpr BodyRentgenBlack::Skeleton kAfro{.limb = "bodyrentgen_black_kunas",
                                           .limbPose = kBody,
                                           .fracture = {-20, 370},
                                           .spot = {-20, 370},
                                           .mouth = {-40, -43},
                                           .dances = false};

}  // namespace

BodyRentgenBlack::BodyRentgenBlack() : BodyRentgenBlack(kGirl) {}

BodyRentgenBlackBoy::BodyRentgenBlackBoy() : BodyRentgenBlack(kBoy) {}

BodyRentgenBlackAfro::BodyRentgenBlackAfro() : BodyRentgenBlack(kAfro) {}

// `holder` is made inside `maske`, and the hit areas inside `holder`, so the members must stay
// declared in that order. The lungs, mouth and legs have fixed points for all children; only the
// fracture comes from the table.
BodyRentgenBlack::BodyRentgenBlack(const Skeleton& skeleton)
    : maske(add<MaskedNode>("maskrentgen")),
      holder(maske.add()),
      hitpoint(holder.add<HitArea>(skeleton.fracture)),
      hitpoint_pl(holder.add<HitArea>(Vec2{0, 120})),
      hitpoint_mth(holder.add<HitArea>(Vec2{0, -100})),
      hitpoint_leg(holder.add<HitArea>(Vec2{0, 330})) {
    touchable = false;
    maske.visible = false;
    stretchOver(maske.mask(), {0, 0, 220, 220});

    addPictures(skeleton);
    addSpot(skeleton.spot);
    addRibs();
    addMouth(skeleton);
    if (skeleton.dances) addLegs();
}

// The holder moves against the window by the same amount, which cancels out. With the corner at
// {40, 30} the holder sits at {-40, -30}, so the girl's fracture at {-150, 120} is still at {-150,
// 120} in the view.
void BodyRentgenBlack::placeWindow(Vec2 corner) {
    maske.setPosition(corner);
    holder.setPosition(-corner);
}

void BodyRentgenBlack::addPictures(const Skeleton& skeleton) {
    stretchOver(holder.addImage("blackback"), {-450, -600, 700, 1200});
    Image& body = holder.addImage("bodyrentgen_black", kBody);
    holder.addImage(skeleton.limb, skeleton.limbPose);
    // Raising the body puts it over the limb, while the backdrop stays below both. Without this
    // the limb, added last, lies on top.
    if (skeleton.limbBehind) body.toFront();
}

Armature& BodyRentgenBlack::addArmature(std::string_view name, Vec2 position, double scale) {
    return setParams(holder.add<Armature>(Game::factory(), name),
                     {.x = position.x, .y = position.y, .scale = scale});
}

void BodyRentgenBlack::addSpot(Vec2 position) {
    Armature& spot = addArmature("Spot", position, 0.7);
    spot.play("pain_loop", {.loopSeconds = 1.28, .loops = Armature::kForever});
    // The beep follows the animation's loop, so the pulse of 1.28 seconds sets the pace of both.
    spot.looped.listen(*this, [] {
        SoundManager::playSound(RentgenSounds::kBeep, Scene::rentgenTable->beepLevel);
    });
}

void BodyRentgenBlack::addRibs() {
    Armature& ribs = addArmature("Sonkauliai", {3, 110}, 0.3);
    ribs.play("sonk_loop");
    ribs.looped.listen(*this, [] {
        SoundManager::playSound(RentgenSounds::kBreath, Scene::rentgenTable->plauciaiLevel);
    });
}

// The mouth goes through its animations in turn and starts over after the last. Each name in the
// list serves for both the animation and its sound. The first animation plays without a sound, as
// sounds begin only in the completion handler.
void BodyRentgenBlack::addMouth(const Skeleton& skeleton) {
    Armature& mouth = addArmature("Mouthhh", skeleton.mouth, 0.55);
    mouth.play(RentgenSounds::kMouth[mouthAnimation_]);
    // The delay is copied into the handler, which runs long after this call has returned.
    mouth.completed.listen(*this, [this, &mouth, songDelay = skeleton.songDelay] {
        constexpr std::size_t kCount = std::size(RentgenSounds::kMouth);
        mouthAnimation_ = (mouthAnimation_ + 1) % kCount;
        const std::string_view name = RentgenSounds::kMouth[mouthAnimation_];
        mouth.play(name);
        // The index has already moved on, so this asks whether the sound about to start is the
        // last one. For the girl that one waits 0.5 seconds and the others 0.3.
        SoundManager::playSound(name, Scene::rentgenTable->mouthLevel,
                                mouthAnimation_ == kCount - 1 ? songDelay : kVoiceDelay);
    });
}

void BodyRentgenBlack::addLegs() {
    const auto addLeg = [this](double side) -> Armature& {
        Armature& leg = addArmature("Leg", {5, 275}, 0.52);
        // A side of -1 flips the leg's width and so mirrors it; multiplying keeps the scale it was
        // given.
        leg.scaleX *= side;
        leg.play("loop", {.loopSeconds = 4.96});
        return leg;
    };
    const auto playTune = [] {
        SoundManager::playSound(RentgenSounds::kLegsTune, Scene::rentgenTable->legLevel);
    };
    // Only one of the two legs drives the tune, or it would start twice in each loop.
    addLeg(1).looped.listen(*this, playTune);
    addLeg(-1);
    // The loop event first comes after 4.96 seconds, so the first round of the tune is started by
    // hand.
    playTune();  // unheard as yet, but there to be turned up
}

}  // namespace game
