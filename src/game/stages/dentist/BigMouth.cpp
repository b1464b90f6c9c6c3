/*
 * Builds the dentist's view of the mouth and runs the syringe's part in it. The constructor lays
 * out microbes, teeth, hit areas and dust from the tables of poses, with the caries chosen by the
 * kind of child. putSyrenge() takes the syringe over and seats it; when it reports that it is
 * empty, the child smiles and the bad tooth comes loose two seconds later.
 */
#include "game/stages/dentist/BigMouth.h"

#include <algorithm>
#include <span>

#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/particles/ParticleKinds.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/stages/dentist/SyringeDrag.h"

namespace game {

namespace {

constexpr Pose kMicrobes[] = {
    {-70.46, -74.06, 1.41, 0.64}, {23.51, -70.34, 1.43, 0.7}, {-71.57, 21.68, -0.66, 0.7},
    {30.49, 69.88, -1.95, 0.7},   {84.81, 43.77, -2.1, 0.7},
};

// The first six entries of kTeeth, ids 0 to 5, are the upper row; from id 6 on a tooth counts as a
// bottom one.
constexpr int kUpperTeeth = 6;
constexpr Pose kTeeth[] = {
    // The upper row, from the player's left.
    {-74.68, -91.16, -0.11, 0.71},
    {-47.9, -89.77, -0.04, 0.76},
    {-16.5, -93.63, -0.02, 0.99},
    {18.76, -93.66, 0, 1},
    {49.43, -90.75, 0.02, 0.75},
    {75.6, -93.73, 0.05, 0.72},
    // The lower row.
    {-63.68, 73.16, -2.75, 0.7},
    {-36.75, 82.33, -2.99, 0.7},
    {-8.61, 86.16, 3.13, 0.75},
    {19.42, 85.23, 3.01, 0.75},
    {46.05, 78.4, 2.93, 0.7},
    {71.21, 69.03, 2.72, 0.7},
    {94.82, 55, 2.52, 0.7},
};

constexpr double kDustInterval = 0.02;

/// Which of `kTeeth` have caries.
std::span<const int> chooseCaries() {
    // The numbers are indices into kTeeth. The arrays are static because the returned span only
    // points at them.
    static constexpr int kOfTheBoy[] = {1, 2, 4, 5, 6, 7, 9, 11, 12};
    static constexpr int kOfTheOthers[][5] = {{2, 3, 5, 9, 11}, {1, 3, 7, 9, 10}};
    if (Setup::isBoy()) return kOfTheBoy;
    // The others get one of two sets of five, with an even chance; the boy has a fixed set of
    // nine.
    return kOfTheOthers[random(0, 1) < 0.5 ? 0 : 1];
}

}  // namespace

// Members are built in the order the header declares them, which also sets the layers, so moving a
// declaration changes what covers what.
BigMouth::BigMouth()
    : microbs(addMicrobes()),
      bigT(setParams(mouth.add<BadTooth>(*this), {-101, 50, -0.72, 0.55})),
      badTooth(mouth.add<HitArea>(Vec2{-74.52, 27.28}, 19.5)),
      teeth(addTeeth()),
      syringe_hit(add<HitArea>(Vec2{-71, 49}, 50)),
      siluet(addImage("syringe/siluet", {-62.26, 48.15, -0.46, 0.66})),
      toothParticle(Setup::toothBrush()
                        ? ParticleSystem::addTo<FoamParticle>(*this, kDustInterval)
                        : ParticleSystem::addTo<ToothCleaningParticle>(*this, kDustInterval)),
      yelowToths{&bigT} {
    siluet->set({.alpha = 0.75, .anchor = kLeftCenter, .visible = false, .touchable = false});
    // The bad tooth is already in the list, so it stays first.
    yelowToths.insert(yelowToths.end(), teeth.begin(), teeth.end());
}

std::vector<Microbe*> BigMouth::addMicrobes() {
    std::vector<Microbe*> added;
    // Microbes are numbered from 1, unlike the teeth, whose ids start at 0.
    for (int id = 1; const Pose& seat : kMicrobes) added.push_back(&mouth.add<Microbe>(id++, seat));
    return added;
}

std::vector<Tooth*> BigMouth::addTeeth() {
    const std::span<const int> caries = chooseCaries();
    std::vector<Tooth*> added;
    for (int id = 0; id < std::ssize(kTeeth); ++id) {
        // For a boy, id 6 is a sick bottom tooth, while id 3 is a healthy upper one.
        const Tooth::Kind kind{
            .id = id, .bottom = id >= kUpperTeeth, .sick = std::ranges::count(caries, id) > 0};
        added.push_back(&setParams(mouth.add<Tooth>(kind), kTeeth[id]));
    }
    return added;
}

void BigMouth::creteKarriesParticle() {
    // The old dust has to go first, since the reference to it is overwritten on the next line.
    toothParticle->dispose();
    toothParticle = ParticleSystem::addTo<ToothCleaningParticle2>(*this, kDustInterval);
}

void BigMouth::putSyrenge(SyringeDrag& syringe) {
    // The listener is set before the syringe starts to move, and it answers a single time.
    syringe.onEmpty.once(*this, [this] { onSyringeEmpty(); });
    DisplayObjectUtil::changeParent(syringe, *this);
    syringe.gotoZero();

    // The syringe first comes to a spot beside its goal. The outline is disposed of there, so this
    // sequence can run only once for each mouth.
    seating_.add(syringe, 0.4).to({-59.95, 46.82, 0, 0.65}).then([this] { siluet->dispose(); });
    seating_.add(syringe, 0.4).position({-75.92, 55.16});
    seating_.play();
    // At 0.6 seconds the syringe is halfway through its second move, the one that pushes it in.
    Time::delay(syringe, 0.6, [&syringe] { syringe.moveDent(); });

    Scene::child->face().newEmotion("D_SUSIRAUKUSI", 3);
    SoundManager::playSound("Svirkstas_isistato", 1, 0.6);
}

void BigMouth::onSyringeEmpty() {
    Scene::child->face().newEmotion("D_LINKSMA", 1);
    // Only now can the tooth be pulled, which keeps the pull from coming before the syringe is
    // empty.
    Time::delay(*this, 2, [this] { bigT.createVibro(); });
}

}  // namespace game
