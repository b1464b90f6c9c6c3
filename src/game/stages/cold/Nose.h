#pragma once

#include "game/core/Engine.h"

namespace game {

class SeawaterDrag;

/// The cold in the nose, laid over the plain nose of the face. It is red, runs three times, and
/// then holds the nasal spray until four sprays have healed it.
class Nose : public Node {
public:
    Nose();

    /// The three drops, in the order they come. The first does not come twice.
    void creteDrops();
    void createDrop2();
    void createDrop3();
    /// Wipes the drops away.
    void clear();
    bool dropsOn() const { return dropsOn_; }

    /// Shows where the nasal spray goes, or stops showing it.
    void showGuide();
    void hideGuide() { white_.visible = false; }
    void putSeawater(SeawaterDrag& seawater);

private:
    struct Growth;

    void grow(Image& drop, const Growth& growth);
    void heal();
    void dismissBottle();
    /// Brings the whole nose in front of the rest of the face.
    void raise() { parent()->toFront(); }

    Image& redNose_;
    Image& white_;
    Image& drop1_;
    Image& drop2_;
    Image& redNoseTop_;  ///< the drops come out from under it
    Ref<SeawaterDrag> seawater_;
    std::size_t sprays_ = 0;
    bool dropsOn_ = false;
};

}  // namespace game
