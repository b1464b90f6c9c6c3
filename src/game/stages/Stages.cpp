/*
 * Finds a treatment by comparing its id with those of a fixed list of kits, where the first match
 * wins.
 */
#include "game/stages/Stages.h"

#include "game/stages/cold/ColdStage.h"
#include "game/stages/dentist/DentistStage.h"
#include "game/stages/ears/EarsStage.h"
#include "game/stages/honey/HoneyStage.h"
#include "game/stages/splinters/SplintersStage.h"
#include "game/stages/xray/RentgenStage.h"

namespace game {

namespace {

// A stage has to be entered here, or findStage returns null for it.
constexpr const StageKit* kStages[] = {
    &kEarsStage, &kSplintersStage, &kDentistStage, &kColdStage, &kRentgenStage, &kHoneyStage,
};

}  // namespace

const StageKit* findStage(std::string_view id) {
    for (const StageKit* stage : kStages) {
        if (stage->id == id) return stage;
    }
    return nullptr;
}

}  // namespace game
