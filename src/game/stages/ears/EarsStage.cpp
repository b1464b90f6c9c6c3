/*
 * Describes the ear stage to the game: a MushromTable as its table, and a child with a plain Body
 * and an EarsFace.
 */
#include "game/stages/ears/EarsStage.h"

#include "game/patient/Child.h"
#include "game/stages/ears/EarsFace.h"
#include "game/stages/ears/MushromTable.h"

namespace game {

namespace {

void dress(Child& child) {
    child.addBody<Body>();
    child.addFace<EarsFace>();
}

}  // namespace

const StageKit kEarsStage{.id = "mushroom", .addTable = addTable<MushromTable>, .dress = dress};

}  // namespace game
