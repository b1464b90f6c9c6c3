/*
 * Plays the x-ray stage: the screen is carried over the body until the fracture is found, the
 * bones are dragged into place, and the cast goes on the hand. The presence of the screen marks
 * the first phase, so `step` reaches the bones only once it has gone or cannot be grabbed.
 */
#include <algorithm>

#include "game/stages/xray/BodyRentgen.h"
#include "game/stages/xray/BodyRentgenBlack.h"
#include "game/stages/xray/BrokenBone.h"
#include "game/stages/xray/GypsDrag.h"
#include "game/stages/xray/RentgenDrag.h"
#include "play/Treatments.h"

namespace game {

namespace {

/// From the screen's tip to the middle of its glass.
constexpr Vec2 kToGlass{12, 31};

bool findFracture(Player& player) {
    const auto screen = sight::one<RentgenDrag>();
    const auto view = sight::one<BodyRentgenBlack>();
    if (!screen) return false;
    player.wait(1.5);
    player.show("screen");
    // The picture is tried first, and the whole screen serves when that cannot be touched.
    if (!player.grab(sight::picture("rentgenttv").get()) && !player.grab(screen.get()))
        return false;
    player.wait(0.35);
    if (!screen) {  // the finger has landed right on the fracture
        player.up(0);
        return true;
    }
    player.show("switching-on");

    const auto lookAt = [&](const HitArea& place, const std::string& moment) {
        // Aims the tip short of the place so that the glass covers it: for a place at (100, 200)
        // the tip goes to (88, 169).
        player.aim(*screen, sight::centerOf(place) - kToGlass);
        player.wait(0.75);
        player.show(moment);
    };
    lookAt(view->hitpoint_mth, "skull");
    lookAt(view->hitpoint_pl, "ribs");
    lookAt(view->hitpoint_leg, "legs");
    // The fracture comes last, because finding it can remove the screen that the earlier looks
    // still need.
    lookAt(view->hitpoint, "fracture");
    player.up(0);
    player.tap(sight::centerOf(view->hitpoint));
    player.wait(0.5);
    return true;
}

bool setBone(Player& player) {
    for (const auto& bone : sight::all<BrokenBone>()) {
        if (bone->isPlased()) continue;
        player.show("bones");
        if (!player.grab(bone.get())) continue;
        // The piece trails the finger, so the finger steers by what is still missing.
        const Vec2 gap{*bone->endPos.x, *bone->endPos.y};
        // Each move covers a tenth of what is missing, so 100 units left give a move of 10, and
        // the moves shrink as the bone closes in. A bone that still falls short is picked up again
        // by a later step.
        for (int i = 0; i < 30; ++i) {
            player.move(0, player.fingerAt(0) + (gap - bone->position()) * 0.1);
        }
        player.show("bone-in-hand");
        player.up(0);
        player.wait(0.3);
        if (std::ranges::all_of(sight::all<BrokenBone>(),
                                [](const auto& b) { return b->isPlased(); })) {
            player.wait(2);
            player.show("bones-set");
        }
        return true;
    }
    return false;
}

bool putCastOn(Player& player) {
    const auto cast = sight::one<GypsDrag>();
    const auto body = sight::one<BodyRentgen>();
    // Once the cast is part of the body it is on, and there is nothing left to do here.
    if (!cast || body->contains(*cast)) return false;
    player.wait(2);
    player.show("roll");
    if (!player.pickUp(cast.get())) return false;
    player.aim(*cast, sight::centerOf(*body->handHit));
    player.show("cast-in-hand");
    player.up(0);
    player.wait(0.9);
    player.show("cast-on");
    return true;
}

bool step(Player& player) {
    return findFracture(player) || setBone(player) || putCastOn(player);
}

}  // namespace

const Treatment kRentgen{.id = "rentgen", .folderPicture = "scenne_rentgen", .step = step};

}  // namespace game
