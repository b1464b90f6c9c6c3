/*
 * Heals the dentist stage by touch, one action for each call of `step`. Until the mouth is on
 * screen the sole move is a tap on the cheek; from then on the helpers are tried in a fixed order,
 * and the first that finds something to do ends the call. Nothing is kept between calls: the
 * helpers judge from the nodes on the stage whether their turn has come.
 */
#include "game/stages/dentist/BigMouth.h"
#include "game/stages/dentist/CleanerDrag.h"
#include "game/stages/dentist/CleanerDrag2.h"
#include "game/stages/dentist/CleanerDrag3.h"
#include "game/stages/dentist/Pain.h"
#include "game/stages/dentist/SyringeDrag.h"
#include "play/Treatments.h"

namespace game {

namespace {

bool tapCheek(Player& player) {
    if (!sight::one<Pain>()) return false;
    if (!player.tap("big_cheek")) return false;
    player.wait(1.7);
    player.show("microbes");
    return true;
}

bool pullMicrobe(Player& player) {
    for (const auto& microbe : sight::all<Microbe>()) {
        if (microbe->removed()) continue;
        // One step along the microbe's own x axis, so the pull follows its rotation. The two
        // glides add up to 100 such steps, with a stop after 55 to picture it stretched.
        const Vec2 outwards = microbe->toStage({1, 0}) - microbe->toStage();
        if (!player.grab(microbe.get())) continue;
        player.glide(0, player.fingerAt(0) + outwards * 55, 0.3);
        player.show("stretched");
        player.glide(0, player.fingerAt(0) + outwards * 45, 0.2);
        player.up(0);
        player.wait(0.15);
        player.show("burst");
        return true;
    }
    return false;
}

/// Takes the tool over each of the teeth in turn, for as long as `isDone` says it needs it.
template <class Teeth, class IsDone>
bool workOn(Player& player, const Ref<DragItem>& tool, const Teeth& teeth, IsDone isDone) {
    if (!tool || tool->finished) return false;
    const std::string name(tool->type);
    player.wait(2.1);  // for the bag to go
    player.show(name + "-on-table");
    if (!player.pickUp(tool.get())) return false;

    for (const auto* tooth : teeth) {
        const Node& node = dynamic_cast<const Node&>(*tooth);
        // One tooth gets at most 20 rubs of 15 moves, 300 in all, so a tooth that stays dirty
        // cannot hold the loop. The tool is tested before each rub because it can vanish while in
        // use.
        for (int tries = 0; tries < 20 && tool && !std::invoke(isDone, tooth); ++tries) {
            player.rub(*tool, sight::centerOf(node), 15);
            if (tries == 1 && tooth->isUnder(tool->tip()) && node.y > 80) player.show(name);
        }
    }
    // Teeth that came clean by themselves are noticed only by a move.
    player.move(0, player.fingerAt(0) + Vec2{1, 0});
    player.up(0);
    player.wait(1.6);
    return true;
}

template <class Tool>
Ref<DragItem> find() {
    const auto tool = sight::one<Tool>();
    return tool ? Ref<DragItem>(*tool) : nullptr;
}

bool cleanOrDrill(Player& player, const BigMouth& mouth) {
    // `workOn` returns false for a tool that is absent or finished, so the chain falls through to
    // the tool that is due now.
    return workOn(player, find<CleanerDrag>(), mouth.yelowToths, &ITooth::isClean) ||
           workOn(player, find<CleanerDrag2>(), mouth.yelowToths, &ITooth::isClean) ||
           workOn(player, find<CleanerDrag3>(), mouth.teeth, &Tooth::carFree);
}

bool seatSyringe(Player& player, const BigMouth& mouth) {
    const auto syringe = sight::one<SyringeDrag>();
    // A syringe already inside the mouth is seated, and returning false hands the turn to
    // `pushPlunger`.
    if (!syringe || mouth.contains(*syringe)) return false;
    player.wait(2.1);  // for the bag to go
    player.show("syringe-on-table");
    if (!player.pickUp(syringe.get())) return false;
    player.show("guide");
    player.layOn(*sight::picture("syringe/syringe_back"), *mouth.siluet);
    player.show("syringe");
    player.up(0);
    player.wait(1);
    player.show("seated");
    return true;
}

bool pushPlunger(Player& player, const BigMouth& mouth) {
    const auto plunger = sight::picture("syringe/syringe_move");
    if (!plunger || !mouth.contains(*plunger)) return false;
    // Origin minus x axis, so this points against the plunger's x axis; 70 and then 60 of it make
    // a push of 130.
    const Vec2 inwards = plunger->toStage() - plunger->toStage({1, 0});
    if (!player.grab(plunger.get())) return false;
    player.glide(0, player.fingerAt(0) + inwards * 70, 0.4);
    player.show("plunger");
    player.glide(0, player.fingerAt(0) + inwards * 60, 0.3);
    player.up(0);
    player.wait(2.2);
    player.show("loose");
    return true;
}

bool pullBadTooth(Player& player, BigMouth& mouth) {
    if (mouth.bigT.removed() || !player.pull(&mouth.bigT, mouth.bigT, 170)) return false;
    player.wait(0.5);
    player.show("binned");
    return true;
}

bool step(Player& player) {
    const auto mouth = sight::one<BigMouth>();
    if (!mouth) return tapCheek(player);
    return pullMicrobe(player) || cleanOrDrill(player, *mouth) || seatSyringe(player, *mouth) ||
           pushPlunger(player, *mouth) || pullBadTooth(player, *mouth);
}

}  // namespace

const Treatment kDentist{.id = "dentist", .folderPicture = "scenne_tooth", .step = step};

}  // namespace game
