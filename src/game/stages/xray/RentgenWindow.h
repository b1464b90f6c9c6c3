#pragma once

#include <span>
#include <vector>

#include "game/stages/xray/BrokenBone.h"

namespace game {

/// The bone window. After a white flash it fills the screen with a large x-ray of the broken limb,
/// whose pieces the player drags into place. Then the swelling goes down, and it leaves in another
/// flash.
class RentgenWindow : public Node {
public:
    /// The window's origin in the design area: a box of 374 by 518 from there is centred.
    static Vec2 origin();

    /// The closing flash begins, under which the stage can be changed.
    Signal<> onReturn;

    struct Piece {
        std::optional<Pose> start;  ///< none for a piece that has stayed in place
        Pose end;
    };
    struct Swelling {
        Pose hurt;
        Pose healed;
    };
    struct Limb {
        Pose pose;
        Swelling swellings[2];
    };
    /// How a piece follows the finger.
    enum class Grip { WhereTaken, AboveFinger };

protected:
    RentgenWindow(const Limb& limb, std::span<const Piece> pieces, Grip grip);

private:
    void createWindow();
    void addPiece(const Piece& piece);
    void follow(BrokenBone& bone, const Touch& touch);
    void pickUp(BrokenBone& bone, Vec2 finger);
    void drag(BrokenBone& bone, Vec2 finger);
    void release(BrokenBone& bone);
    /// Where the finger would have a piece, before its grab offset: a little above the finger.
    Vec2 placeInHand(const BrokenBone& bone, Vec2 finger) const;
    void check();
    void heal();
    void returntoScene();

    const Limb& limb_;
    std::span<const Piece> pieces_;
    Grip grip_;

    Ref<Node> all_;
    Image& whiteback_;
    std::vector<Ref<Image>> swellings_;
    std::vector<Ref<BrokenBone>> bones_;
    Timeline flash_{*this};
};

}  // namespace game
