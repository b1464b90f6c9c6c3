#include "game/stages/honey/HoneyStage.h"

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/patient/Child.h"
#include "game/stages/honey/BodyHoney.h"
#include "game/stages/honey/HandHoney.h"
#include "game/stages/honey/HoneyFace.h"
#include "game/stages/honey/HoneyTable.h"
#include "game/stages/honey/Sirse.h"

namespace game {

namespace {

void dress(Child& child) {
    auto& wasp = child.add<Sirse>();
    wasp.y = -100;
    wasp.initFlyingAround();
    Scene::honeyTable->sirses.emplace_back(wasp);
    child.plaukaiBack.toFront();

    auto& body = child.addBody<BodyHoney>();
    child.addFace<HoneyFace>();
    body.handZoom = child.add<HandHoney>();
    SoundManager::startLoop(Sirse::kBuzz);
}

}  // namespace

// The table stands where the others do: at the screen's edge, its tube would be out of reach.
const StageKit kHoneyStage{.id = "honey", .addTable = addTable<HoneyTable>, .dress = dress};

}  // namespace game
