/*
 * Heals the ear stage one action at a time: plasters come off first, then mushrooms, then the ear
 * is wiped, and the pipette comes last. A helper that finds nothing to do returns false and lets
 * the next one try. The pipette takes several calls, one to seat it and one for each squeeze after
 * that.
 */
#include "game/stages/ears/Bandage.h"
#include "game/stages/ears/CottonDrag2.h"
#include "game/stages/ears/EarSick.h"
#include "game/stages/ears/Mushroom2.h"
#include "game/stages/ears/PipetteDrag.h"
#include "play/Treatments.h"

namespace game {

namespace {

bool peelPlaster(Player& player) {
    for (const auto& plaster : sight::all<Bandage>()) {
        if (plaster->removed() || !player.grab(plaster.get())) continue;
        player.glide(0, player.fingerAt(0) + Vec2{0, 70}, 0.9);
        player.show("peeled");
        player.up(0);
        return true;
    }
    return false;
}

bool pullMushroom(Player& player) {
    for (const auto& mushroom : sight::all<Mushroom2>()) {
        if (mushroom->removed()) continue;
        player.show("mushrooms");
        if (player.pull(mushroom.get(), *mushroom, 70)) return true;
    }
    return false;
}

bool wipeEar(Player& player) {
    for (const auto& stick : sight::all<CottonDrag2>()) {
        // Tested before the wait, so that no two seconds are lost when none of the sticks can be
        // touched.
        if (!sight::touchPoint(*stick)) continue;
        player.wait(2);  // until the bag has gone
        player.show("cup");
        if (!player.pickUp(stick.get())) return false;
        if (const auto wax = sight::picture("ear_wax_bottom")) {
            player.aim(*stick, sight::centerOf(*wax));
            player.show("stick");
            player.rub(*stick, sight::centerOf(*wax), 50);
            player.show("wiped");
        }
        player.up(0);
        return true;
    }
    return false;
}

bool seatPipette(Player& player, PipetteDrag& pipette) {
    player.wait(2);
    player.show("bottle");
    if (!player.pickUp(&pipette)) return false;
    if (const auto outline = sight::picture("pipette/pipette_siluetas")) {
        const Vec2 nozzle = Player::fromStage(outline->toStage({outline->pivotX, outline->pivotY}));
        // Stops 120 away along y first, so the picture shows the pipette clear of its outline, and
        // then slides onto it.
        player.aim(pipette, nozzle + Vec2{0, 120});
        player.show("pipette");
        player.aim(pipette, nozzle);
    }
    player.up(0);
    player.wait(0.5);
    return true;
}

bool drip(Player& player) {
    const auto pipette = sight::one<PipetteDrag>();
    if (!pipette || !pipette->full() || !sight::picture("big_ears_red")) return false;
    if (!pipette->inPlace()) return seatPipette(player, *pipette);
    if (!player.grab(pipette.get())) return false;
    player.wait(0.12);
    // The finger is still down here, so the picture catches the squeeze. An x of 191 counts as
    // left, 192 as right.
    player.show(sight::centerOf(*pipette).x < 192 ? "left-drop" : "right-drop");
    player.up(0);
    player.wait(0.8);
    return true;
}

bool step(Player& player) {
    return peelPlaster(player) || pullMushroom(player) || wipeEar(player) || drip(player);
}

}  // namespace

// The id also begins the screenshot names, so they start with "mushroom".
const Treatment kEars{.id = "mushroom", .folderPicture = "scenne_pipette", .step = step};

}  // namespace game
