/*
 * Fills the open mouth with germs and passes each touch of the spray on to those under it. Their
 * chatter loops from the start at volume 0, and open and close only turn it up and down.
 */
#include "game/stages/cold/ColdMouth.h"

#include "game/core/SoundManager.h"
#include "game/core/particles/ParticleKinds.h"

namespace game {

namespace {
constexpr int kGerms = 15;
constexpr double kSprayRadius = 180;
constexpr std::string_view kChatter = "Bakterijos";
constexpr int kFewestThatChatter = 3;
}  // namespace

ColdMouth::ColdMouth()
    : bacilasHolder_(add()), foam_(ParticleSystem::addTo<MouthSprayParticle>(*this, 0.05)) {
    mouth.addImage("dantys_visi", {-97.15, -93.24, 0, 0.8966});
    moveWithLips(bacilasHolder_);
    for (int i = 0; i < kGerms; ++i) addGerm();
    SoundManager::startLoop(kChatter, 0);
}

void ColdMouth::addGerm() {
    auto& germ = bacilasHolder_.add<Bacila>();
    const double fromMiddle = random(0, 80);
    germ.setPosition(Vec2::polar(fromMiddle, random(0, 2 * kPi)));
    // start walks on from the current position, so the germ is placed first, at most 80 from the
    // middle and thus within its bounds.
    germ.start();
    germ.onDead.once(*this, [this] {
        // The chatter ends with the thirteenth burst, when 15 - 13 = 2 germs are left.
        if (--alive_ < kFewestThatChatter) SoundManager::stopLoop(kChatter);
    });
    bacilas_.emplace_back(germ);
    ++alive_;
}

void ColdMouth::open() {
    toFront();
    OpenMouth::open();
    SoundManager::setVolume(kChatter, 1);
}

void ColdMouth::close() {
    OpenMouth::close();
    SoundManager::setVolume(kChatter, 0);
}

bool ColdMouth::hit(Vec2 point) {
    if (fromStage(point).length() >= kSprayRadius) {
        stop();
        return false;
    }

    foam_.sprayAt(fromStage(point));
    // Burst germs keep their entry, so the list doesn't change during this loop, and the check
    // skips them.
    for (const Ref<Bacila>& germ : bacilas_) {
        if (germ && germ->covers(germ->fromStage(point))) germ->shoot();
    }
    return true;
}

}  // namespace game
