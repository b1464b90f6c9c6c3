/*
 * Bundles the table and the child's dressing under one stage id; the child gets a standard body
 * and the dentist face.
 */
#include "game/stages/dentist/DentistStage.h"

#include "game/patient/Child.h"
#include "game/stages/dentist/DentistFace.h"
#include "game/stages/dentist/DentistTable.h"

namespace game {

namespace {

void dress(Child& child) {
    child.addBody<Body>();
    child.addFace<DentistFace>();
}

}  // namespace

const StageKit kDentistStage{.id = "dentist", .addTable = addTable<DentistTable>, .dress = dress};

}  // namespace game
