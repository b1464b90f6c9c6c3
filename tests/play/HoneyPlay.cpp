/*
 * Heals the honey stage: the pot is dragged away, the stingers are pulled, and cream is rubbed on
 * the bumps. Since `step` tries these in order, cream is not touched while a stinger can still be
 * grabbed.
 */
#include "game/stages/honey/BiteBump.h"
#include "game/stages/honey/CreamDrag.h"
#include "game/stages/honey/HoneyPot.h"
#include "play/Treatments.h"

namespace game {

namespace {

bool takePot(Player& player) {
    if (!player.grab(sight::one<HoneyPot>().get())) return false;
    player.glide(0, player.fingerAt(0) + Vec2{-60, 110}, 0.3);
    player.show("pot");
    player.up(0);
    player.wait(1.5);
    player.show("stings");
    return true;
}

bool pullStinger(Player& player) {
    for (const auto& bump : sight::all<BiteBump>()) {
        if (!bump->removed() && player.pull(bump.get(), *bump, 40)) return true;
    }
    return false;
}

bool spreadCream(Player& player) {
    for (const auto& bump : sight::all<BiteBump>()) {
        if (bump->cleared()) continue;
        const auto cream = sight::one<CreamDrag>();
        // With no cream out yet, this call only taps the tube. The bump stays uncleared, so a
        // later call comes back to it and finds the cream.
        if (!cream) return player.tap("cream/cream_tube");
        player.wait(0.4);
        player.show("tube");
        if (!player.pickUp(cream.get())) return false;
        player.aim(*cream, sight::centerOf(*bump));
        player.show("cream");
        player.rub(*cream, sight::centerOf(*bump), 15);
        player.up(0);
        player.wait(0.3);
        return true;
    }
    return false;
}

bool step(Player& player) {
    return takePot(player) || pullStinger(player) || spreadCream(player);
}

}  // namespace

const Treatment kHoney{.id = "honey", .folderPicture = "scenne_pipette", .step = step};

}  // namespace game
