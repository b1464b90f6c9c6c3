/*
 * Tests a sprayed point against the skin's mask, foams there and clears the dirt spots it covers;
 * a point off the skin stops the foam.
 */
#include "game/stages/splinters/SprayZone.h"

#include "game/core/Scene.h"
#include "game/core/particles/ParticleKinds.h"
#include "game/patient/Child.h"

namespace game {

SprayZone::SprayZone(Node& limb, std::string_view mask)
    : mask_(mask), foam_(ParticleSystem::addTo<FoamParticle>(limb, 0.05)) {}

bool SprayZone::hit(Vec2 point) {
    if (!mask_.hit(fromStage(point))) {
        stop();
        return false;
    }

    // The foam lives in the limb, not in the zone, so the point is converted a second time, into
    // the foam's own space.
    foam_.sprayAt(foam_.fromStage(point));
    for (const Ref<Gall>& gall : galls_) {
        // Cleared spots are skipped, so a ticklish zone stops giggling once none is left.
        if (gall->isClear()) continue;
        const bool onGall = gall->covers(gall->fromStage(point));
        if (onGall) gall->clear();
        if (onGall || ticklish) Scene::child->face().newEmotion("eSypsosi", 0.5);
    }
    return true;
}

}  // namespace game
