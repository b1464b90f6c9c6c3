/*
 * Swaps the mouth picture for each new expression and animates it into place. newEmotion clears
 * the running timeline, notes where the old picture stood and disposes it, then hands the
 * looked-up shape to a routine of its own for a few names and to show for the rest. These put
 * their picture up through takeUp, which starts it at the noted spot, so the new mouth seems to
 * move on from the old one. Moves of several steps are queued on one shared timeline, which the
 * next expression clears.
 */
#include "game/patient/face/Mouth.h"

#include "engine/display/Clip.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/DataUtil.h"

namespace game {

namespace {

using Emotions::MouthShape;

constexpr double kGrowSeconds = 0.3;

/// A greeting opens the mouth, holds it, and lets it shrink again.
struct Greeting {
    std::string_view picture;
    bool saysHey;
    double moveSeconds;
    double holdSeconds;
    Pose open;
    Pose shut;
};

constexpr Pose kShutAskew{0, 11, -0.1, 0.3};

constexpr Greeting kGreetings[] = {
    {"sypsena_nustebusi", true, 0.2, 0.3, {9, 14, -0.16, 1}, kShutAskew},
    {"nustebusi_teigiamai",
     true,
     0.2,
     0.3,
     {.x = 0, .y = 16, .scaleX = 1, .scaleY = 0.7},
     {0, 11, 0, 0.3}},
    {"hmm", false, 0.3, 0.6, {15, 12, -0.16, 1}, kShutAskew},
};

/// One for each drop, in turn.
constexpr MouthShape kEarDrops[] = {
    {.picture = "nustebusi", .voice = {"Pipete_lasiukai_emocija"}},
    {.picture = "sypsosi_po_veiksmo", .voice = {"P_reakcijos_juokas"}},
    {.picture = "sypsena_nustebusi", .voice = {"Pipete_lasiukai_emocija"}},
    {.picture = "eue", .voice = {"Pipete_lasiukai_emocija_02"}},
};

constexpr MouthShape kNoseSprays[] = {
    {"nustebusi2", {0, 11, 0}, {"Pipete_lasiukai_emocija", 1, 0.3}},
    {"sypsosi2", {0, 15, 0}, {"P_reakcijos_kikenimas"}},
};

constexpr MouthShape kMushroomPulls[] = {
    {"ups", {9, 11, -0.16}},
    {"nustebusi", {9, 11, -0.16}},
    {"krapsto_ausi", {9, 11, -0.16}},
};

void speak(const Emotions::Voice& voice) {
    if (voice.sound.empty()) return;
    SoundManager::playSound(voice.sound, voice.level, voice.delay, voice.once);
}

}  // namespace

void Mouth::newEmotion(std::string_view name) {
    // A repeated name changes nothing, so a looping whimper or sob runs on and no sound starts
    // again.
    if (name == currentEmotion_) return;
    currentEmotion_ = name;
    mouthTimeLine_.clear();
    // Before the first expression there is no picture to take the position from. Otherwise it has
    // to be read before the picture is disposed.
    if (currMouth_) {
        lastP_ = currMouth_->position();
        currMouth_->dispose();
    }

    const MouthShape& shape = Emotions::find(name).mouth;
    if (name == "Bendra_pradine") return greet();
    // The cast cuts off the fraction, so 0.4 picks entry 0 and 1.7 entry 1. The limit of 1.99
    // keeps the index below the array's size of 2.
    if (name == "N_Purskia_i_nosi") return show(kNoseSprays[static_cast<int>(random(0, 1.99))]);
    if (name == "traukia_gryba") return show(DataUtil::randomFromArray(kMushroomPulls));
    if (name == Emotions::N_Lasina_i_ausi) return takeEarDrop();
    if (name == "eSalta") return shiver(shape);
    if (name == "Rentgenas_pradine") return wince(shape);
    if (name == "N_Pradine_liudna") return whimper(shape);
    if (name == "eLiudnaCry2") return sob(shape);
    show(shape);
}

bool Mouth::open(const MouthShape& shape) {
    takeUp(add<Image>(shape.picture));
    // A picture without a texture still is currMouth_, so the next expression disposes it as
    // usual.
    if (!currMouth_->texture()) return false;
    speak(shape.voice);
    return true;
}

void Mouth::show(const MouthShape& shape) {
    if (open(shape)) grow(shape.pose);
}

void Mouth::greet() {
    const Greeting greeting = kGreetings[static_cast<int>(random(0, 2.99))];
    const Emotions::Voice hey{Setup::byCharacter("Hey_girl", "Hey_boy", "Hey_afro"), 1, 0.1};
    if (!open({greeting.picture, {}, greeting.saysHey ? hey : Emotions::Voice{"mmm"}})) return;
    mouthTimeLine_.add(*currMouth_, greeting.moveSeconds).to(greeting.open);
    // The delay is the time the mouth is held open. For "hmm" that makes 0.3 s to open, 0.6 s held
    // and 0.3 s to shut.
    mouthTimeLine_.add(*currMouth_, greeting.moveSeconds)
        .to(greeting.shut)
        .delay(greeting.holdSeconds);
    mouthTimeLine_.play();
}

void Mouth::takeEarDrop() {
    // The count is read before it goes up, so the drops take entries 0, 1, 2, 3 and the fifth
    // starts again at 0.
    const MouthShape& shape = kEarDrops[ausu_lasai_++ % std::size(kEarDrops)];
    speak(shape.voice);  // even if the picture is missing
    // Only the picture is passed on. With the voice left empty, open stays silent instead of
    // playing the sound a second time.
    show({shape.picture});
}

void Mouth::shiver(const MouthShape& shape) {
    auto& chatter = add<Clip>(shape.picture, 20);
    chatter.loop();
    takeUp(chatter);
    grow(shape.pose);
}

void Mouth::wince(const MouthShape& shape) {
    if (!open(shape)) return;
    mouthTimeLine_.add(*currMouth_, 0.2).to(shape.pose).scale(1);
    mouthTimeLine_.add(*currMouth_, 0.3).to(kShutAskew);
    mouthTimeLine_.play();
}

void Mouth::whimper(const MouthShape& shape) {
    show(shape);
    // One round takes 2 + 0.3 + 0.2 + 0.6 = 3.1 s. The first wait also outlasts the 0.3 s in which
    // grow still changes the scale.
    mouthTimeLine_.wait(2).then([this] { browsWanted.dispatch(13); });
    mouthTimeLine_.add(*currMouth_, 0.3).to({.scaleX = 0.74, .scaleY = 1.28});
    mouthTimeLine_.wait(0.2).then([this] { browsWanted.dispatch(12); });
    mouthTimeLine_.add(*currMouth_, 0.6).scale(1);
    mouthTimeLine_.loop();
}

void Mouth::sob(const MouthShape& shape) {
    show(shape);
    mouthTimeLine_.add(*currMouth_, 0.1).to({.scaleX = 1.07});
    mouthTimeLine_.add(*currMouth_, 0.1).scale(1);
    // The timeline changes the scale, as the tween of grow does, so it starts only when that one
    // is over.
    Time::delay(*currMouth_, kGrowSeconds, [this] { mouthTimeLine_.loop(); });
}

void Mouth::takeUp(Image& picture) {
    picture.set({.x = lastP_.x, .y = lastP_.y, .scale = 0.6, .anchor = kCenter});
    currMouth_ = picture;
}

void Mouth::grow(const Pose& pose) {
    tween(*currMouth_, kGrowSeconds).to(pose).scale(1);
}

}  // namespace game
