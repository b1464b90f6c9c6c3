/*
 * Bundles the cold stage into a kit that adds its table and dresses the child with the sick body,
 * hands already moving, and the sick face.
 */
#include "game/stages/cold/ColdStage.h"

#include "game/patient/Child.h"
#include "game/stages/cold/BodyCold.h"
#include "game/stages/cold/ColdFace.h"
#include "game/stages/cold/ColdTable.h"

namespace game {

namespace {

void dress(Child& child) {
    child.addBody<BodyCold>().startHandsMovemont();
    child.addFace<ColdFace>();
}

}  // namespace

const StageKit kColdStage{.id = "cold", .addTable = addTable<ColdTable>, .dress = dress};

}  // namespace game
