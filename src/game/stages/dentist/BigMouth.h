#pragma once

#include "game/core/particles/ParticleSystem.h"
#include "game/core/util/HitArea.h"
#include "game/patient/face/OpenMouth.h"
#include "game/stages/dentist/BadTooth.h"
#include "game/stages/dentist/Microbe.h"
#include "game/stages/dentist/Tooth.h"

namespace game {

class SyringeDrag;

/// The mouth that the dentist works in: five microbes, the bad tooth and thirteen other teeth.
class BigMouth : public OpenMouth {
public:
    BigMouth();

    /// From now on the tool in hand throws up the dark dust of the drill.
    void creteKarriesParticle();
    /// Takes the syringe out of the player's hand and seats it by the bad tooth.
    void putSyrenge(SyringeDrag& syringe);

    // In the order of their layers, from the back.

    const std::vector<Microbe*> microbs;
    BadTooth& bigT;
    HitArea& badTooth;  ///< where the child will not have the drill
    const std::vector<Tooth*> teeth;
    HitArea& syringe_hit;
    Ref<Image> siluet;  ///< shows where the syringe goes, until it is there
    Ref<ParticleSystem> toothParticle;

    /// All that has to be cleaned: the bad tooth, then the others.
    std::vector<ITooth*> yelowToths;

private:
    std::vector<Microbe*> addMicrobes();
    std::vector<Tooth*> addTeeth();
    void onSyringeEmpty();

    Timeline seating_{*this};
};

}  // namespace game
