#pragma once

#include "game/core/util/HitArea.h"

namespace game {

/// A swollen, red ear with wax in it and three mushrooms under a plaster. It is built as the left
/// one; the face mirrors it for the right.
class EarSick : public Node {
public:
    enum class Side { Left, Right };

    explicit EarSick(Side side);

    /// One stroke of a cotton stick.
    void clear();
    /// One drop from the pipette.
    void healredness();

    /// Shows where the pipette belongs, if the ear is still red.
    void showSiluet() { pipepeSiluet_.visible = rednessOn_; }
    void hideSiluet() { pipepeSiluet_.visible = false; }

    bool isClear() const { return dirtLevel_ <= kCleanLevel; }
    bool rednessOn() const { return rednessOn_; }
    bool isSiluetOn() const { return pipepeSiluet_.visible; }

    HitArea& hit;       ///< for the cotton stick
    HitArea& dropsHit;  ///< for the pipette

private:
    static constexpr int kCleanLevel = 21;

    void addMushroomsUnderPlaster();

    Node& swelling_;
    Image& pipepeSiluet_;
    Image& wax_;
    Ref<Image> red_;
    int dirtLevel_ = 70;  ///< the wax's alpha, in hundredths
    bool rednessOn_ = true;
};

}  // namespace game
