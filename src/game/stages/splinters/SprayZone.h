#pragma once

#include "engine/assets/HitMask.h"
#include "game/core/particles/ParticleSystem.h"
#include "game/stages/splinters/Gall.h"

namespace game {

/// The skin of the hand, the head or the body, as the spray meets it: an outline that foams where
/// it is hit, with dirt spots that wash off. The node is the outline, one unit to a pixel of its
/// mask.
class SprayZone : public Node {
public:
    /// The foam goes into `limb`, the zone's parent.
    SprayZone(Node& limb, std::string_view mask);

    Vec2 size() const { return mask_.size(); }
    void addGall(Gall& gall) { galls_.emplace_back(gall); }

    /// Sprays at a point in stage coordinates and returns whether that is on the skin.
    bool hit(Vec2 point);
    void stop() { foam_.stop(); }

    /// The child giggles at each spot that comes off. On the face, any spray does until then.
    bool ticklish = false;

private:
    HitMask mask_;
    ParticleSystem& foam_;
    std::vector<Ref<Gall>> galls_;
};

}  // namespace game
