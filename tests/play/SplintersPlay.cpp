/*
 * Treats the splinters stage: leaves and splinters are taken off one per call, then the grazes are
 * sprayed, then plasters are stuck on. `step` tries them in that order, so the spray is picked up
 * only when nothing is left that can be pulled off.
 */
#include <algorithm>

#include "game/stages/splinters/Leaf.h"
#include "game/stages/splinters/PlasterDarg.h"
#include "game/stages/splinters/Splinter.h"
#include "game/stages/splinters/SplinterRules.h"
#include "game/stages/splinters/SprayDrag.h"
#include "play/Treatments.h"

namespace game {

namespace {

bool pickSomethingOff(Player& player) {
    for (const auto& greenery : sight::all<Greenery>()) {
        // There is no test for greenery already taken off; a piece that cannot be touched fails
        // the grab and is passed over.
        if (!player.grab(greenery.get())) continue;
        player.glide(0, player.fingerAt(0) + Vec2{-20, 20}, 0.3);
        player.show("lifted");
        player.up(0);
        return true;
    }
    for (const auto& splinter : sight::all<Splinter>()) {
        if (!splinter->removed() && player.pull(splinter.get(), *splinter, 45)) return true;
    }
    return false;
}

bool wash(Player& player) {
    const auto spray = sight::one<SprayDrag>();
    if (!player.pickUp(spray.get())) return false;
    for (const auto& gall : sight::all<Gall>()) {
        // All grazes that still need it are sprayed in one hold, and the finger lifts after the
        // last.
        if (gall->isClear()) continue;
        player.aim(*spray, sight::centerOf(*gall));
        player.rub(*spray, sight::centerOf(*gall), 20);
        player.show("spray");
    }
    player.up(0);
    return true;
}

bool stickPlaster(Player& player) {
    const auto plaster = sight::one<PlasterDarg>();
    for (const auto& place : sight::all<PlasterPosition>()) {
        if (!place->isOpen || !plaster) continue;
        player.show("plaster-box");
        if (!player.pickUp(plaster.get())) return false;
        // The place itself cannot be seen, but the graze that it lies on can.
        const auto grazes = sight::all<Gall>();
        // Picks the graze nearest to the place: one 5 away wins over one 80 away. This needs at
        // least one graze on the stage.
        const auto graze = std::ranges::min(grazes, {}, [&place](const auto& gall) {
            return distance(sight::centerOf(*gall), sight::centerOf(*place));
        });
        player.aim(*plaster, sight::centerOf(*graze));
        player.show("plaster");
        player.up(0);
        player.wait(0.5);
        // The plaster is gone once it has stuck. If it is still there, the picture is left for a
        // later try.
        if (!plaster) player.show("plastered");
        return true;
    }
    return false;
}

bool step(Player& player) {
    return pickSomethingOff(player) || wash(player) || stickPlaster(player);
}

}  // namespace

const Treatment kSplinters{.id = "splinters", .folderPicture = "scenne_plaster", .step = step};

}  // namespace game
