#include "game/stages/splinters/SplintersStage.h"

#include "game/patient/Child.h"
#include "game/stages/splinters/BodySplinters.h"
#include "game/stages/splinters/HandZoom.h"
#include "game/stages/splinters/SplinterFace.h"
#include "game/stages/splinters/SplinterTable.h"

namespace game {

namespace {

// In this order, which is also the order in which a plaster looks for its place.
void dress(Child& child) {
    auto& body = child.addBody<BodySplinters>();
    child.addFace<SplinterFace>();
    body.handZoom = child.add<HandZoom>();
}

}  // namespace

const StageKit kSplintersStage{
    .id = "splinters", .addTable = addTable<SplinterTable>, .dress = dress};

}  // namespace game
