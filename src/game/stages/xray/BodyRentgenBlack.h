#pragma once

#include "engine/display/MaskedNode.h"
#include "engine/effects/Armature.h"
#include "game/core/util/HitArea.h"

namespace game {

/// The x-ray view, as the girl has it: a merry skeleton that lies over the patient and shows only
/// through a window, which travels with the x-ray screen. Its moving parts sound all the time, at
/// the levels that the table keeps.
class BodyRentgenBlack : public Node {
public:
    /// What differs from child to child.
    struct Skeleton;

    BodyRentgenBlack();

    /// Puts the window's top-left corner at a point of the view. The skeleton stays where it is.
    void placeWindow(Vec2 corner);

    MaskedNode& maske;  ///< the window, hidden until the screen is switched on
    Node& holder;       ///< all that can be seen through it

    // These measure points in the view's own space.

    HitArea& hitpoint;      ///< the fracture
    HitArea& hitpoint_pl;   ///< the lungs
    HitArea& hitpoint_mth;  ///< the mouth
    HitArea& hitpoint_leg;  ///< the legs

protected:
    explicit BodyRentgenBlack(const Skeleton& skeleton);

private:
    void addPictures(const Skeleton& skeleton);
    Armature& addArmature(std::string_view name, Vec2 position, double scale);
    void addSpot(Vec2 position);
    void addRibs();
    void addMouth(const Skeleton& skeleton);
    void addLegs();

    std::size_t mouthAnimation_ = 0;
};

/// The boy's skeleton, with his arm hanging down.
class BodyRentgenBlackBoy : public BodyRentgenBlack {
public:
    BodyRentgenBlackBoy();
};

/// The third child's skeleton, which cannot dance on its broken leg.
class BodyRentgenBlackAfro : public BodyRentgenBlack {
public:
    BodyRentgenBlackAfro();
};

}  // namespace game
