#pragma once

#include "game/core/util/HitArea.h"
#include "game/patient/Body.h"

namespace game {

class GypsDrag;

/// The body of the x-ray stage, as the girl has it: a broken arm that dangles and sways, lies
/// across the belly once its bones are set, and then takes a cast and a sling.
class BodyRentgen : public Body {
public:
    /// Where one child's arms and sling lie.
    struct Arms;

    BodyRentgen();

    /// Lets the broken arm come to rest, to have its picture taken.
    void stopMove();
    /// Shows the limb with its bones set, and opens `handHit`.
    virtual void prepareHand();
    /// Takes the cast out of the player's hand, binds it on and ends the stage.
    void putGyps(GypsDrag& cast);

    Ref<HitArea> handHit;  ///< where the cast may be dropped

protected:
    /// Where the cast goes.
    struct Seat {
        Vec2 target;
        Pose pose;
        double seconds;
    };

    explicit BodyRentgen(const Arms& arms);
    /// A body without pictures, for a child who has broken something else.
    explicit BodyRentgen(const Seat& seat) : Body(Bare{}), seat_(seat) {}

    /// Adds a whole arm.
    Image& addArm(const Pose& pose);
    void awaitCast();
    virtual void createBintas(GypsDrag& cast);
    void fadeInBandage(std::string_view texture, const Pose& pose);

private:
    void createMove();

    Seat seat_;
    const Arms* arms_ = nullptr;
    Ref<Image> handjfl_;  ///< the upper arm
    Ref<Image> hand_;     ///< the broken forearm
    Timeline sway_{*this};
};

/// The boy's arm hangs down, where the girl holds hers out.
class BodyRentgenBoy : public BodyRentgen {
public:
    BodyRentgenBoy();
};

}  // namespace game
