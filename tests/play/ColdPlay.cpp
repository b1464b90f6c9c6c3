/*
 * Plays the treatment of a cold by hand, one action per call of step. Each action looks for its
 * tool on the screen and returns false if it cannot take it, which gives the next action its turn;
 * otherwise it carries the tool to its place and returns true.
 */
#include "game/core/Scene.h"
#include "game/patient/Child.h"
#include "game/stages/cold/Bacila.h"
#include "game/stages/cold/CupDrag.h"
#include "game/stages/cold/NapkinDarg.h"
#include "game/stages/cold/SeawaterDrag.h"
#include "game/stages/cold/SpoonDrag.h"
#include "game/stages/cold/Spray2Drag.h"
#include "game/stages/cold/ThermometerDrag.h"
#include "play/Treatments.h"

namespace game {

namespace {

/// Takes a tool from the table, once the bag has left it in plain view.
bool take(Player& player, DragItem* tool, const std::string& name) {
    // A handle of its own for the length of the call, or null when there is no such tool, which
    // ends in false at once.
    const Ref<DragItem> wanted = tool ? Ref<DragItem>(*tool) : nullptr;
    if (!wanted || !sight::touchPoint(*wanted)) return false;
    player.wait(2);
    player.show(name + "-on-table");
    return player.pickUp(wanted.get());
}

/// Lays a picture of the tool in hand over its guide, and lets go.
void layOnGuide(Player& player, std::string_view picture, std::string_view guide,
                const std::string& name) {
    player.show(name + "-guide");
    // Both pictures must be on the screen by now, so this is called only after a take that
    // succeeded.
    player.layOn(*sight::picture(picture), *sight::picture(guide));
    player.show(name + "-on-guide");
    player.up(0);
}

bool measure(Player& player) {
    if (!take(player, sight::one<ThermometerDrag>().get(), "thermometer")) return false;
    layOnGuide(player, "thermometer/new_thermo", "thermometer/new_thermo_white", "thermometer");
    player.wait(6.2);
    player.show("fever");
    return true;
}

bool giveMedicine(Player& player, DragItem* tool, const std::string& name) {
    if (!take(player, tool, name)) return false;
    const Vec2 mouth = sight::centerOf(Scene::child->face().mouth);
    player.aim(*tool, mouth);
    // The tool stays in hand through both rubs; it is let go only after the second.
    player.rub(*tool, mouth, 45);
    player.show(name);
    player.rub(*tool, mouth, 65);
    player.up(0);
    return true;
}

bool wipe(Player& player) {
    const auto waiting = sight::all<NapkinDarg>();
    // A tissue on the table is not enough: the drop must be showing too.
    if (waiting.empty() || !sight::picture("nose_drop2")) return false;
    if (!take(player, waiting.back().get(), "tissue")) return false;
    // Numbered from one: with nothing heard so far this is drop-1.
    player.show("drop-" + std::to_string(player.timesHeard("Pucia_nosi_1") + 1));
    player.aim(*waiting.back(), sight::centerOf(*sight::picture("nose_sick")));
    player.show("tissue");
    player.up(0);
    return true;
}

bool sprayNose(Player& player) {
    const auto seawater = sight::one<SeawaterDrag>();
    // The spray needs more than one call: the first lays the bottle on its guide, and once it is
    // active, later calls tap it instead of taking it again.
    if (seawater && seawater->active) {
        if (!player.tap("seawater/seawater_bottle")) return false;
        player.wait(0.1);
        player.show("nasal-spray");
        player.wait(1.3);
        player.show("nasal-spray-seated");
        return true;
    }
    if (!take(player, seawater.get(), "seawater")) return false;
    layOnGuide(player, "seawater/seawater_bottle", "seawater/seawater_white", "seawater");
    player.wait(0.4);
    return true;
}

bool sprayThroat(Player& player) {
    const auto spray = sight::one<Spray2Drag>();
    if (!take(player, spray.get(), "throat-spray")) return false;
    player.wait(0.6);
    player.show("germs");
    for (const auto& germ : sight::all<Bacila>()) {
        if (germ) player.aim(*spray, sight::centerOf(*germ));
        // The handle is tested before each rub, so rubbing ends as soon as it reads null, and
        // after ten rubs at the latest.
        for (int i = 0; germ && i < 10; ++i) player.rub(*spray, sight::centerOf(*germ), 4);
        player.show("throat-spray");
    }
    player.wait(1);
    player.show("clear-throat");
    player.up(0);
    return true;
}

bool step(Player& player) {
    // The first action to return true ends the step, so the order here is the order of preference.
    // The handles from sight::one last until the whole expression ends, and so outlive the calls
    // that use their raw pointers.
    return measure(player) || giveMedicine(player, sight::one<CupDrag>().get(), "cup") ||
           giveMedicine(player, sight::one<SpoonDrag>().get(), "spoon") || wipe(player) ||
           sprayNose(player) || sprayThroat(player);
}

}  // namespace

const Treatment kCold{.id = "cold", .folderPicture = "scenne_thermo", .step = step};

}  // namespace game
