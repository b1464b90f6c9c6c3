/*
 * Ties each tool of the cold stage to its effect on the patient. The rules are registered by tool
 * type, for each move in the hand or for the moment of letting go. Most compare the tip of the
 * tool with a zone of the face or body and then tell both the patient and the tool what happens.
 */
#include "game/stages/cold/ColdRules.h"

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/patient/Child.h"
#include "game/patient/CursorMovement.h"
#include "game/stages/cold/BodyCold.h"
#include "game/stages/cold/ColdFace.h"
#include "game/stages/cold/CupDrag.h"
#include "game/stages/cold/NapkinDarg.h"
#include "game/stages/cold/SeawaterDrag.h"
#include "game/stages/cold/SpoonDrag.h"
#include "game/stages/cold/Spray2Drag.h"
#include "game/stages/cold/ThermometerDrag.h"
#include "game/table/Table.h"

namespace game {

namespace {

constexpr std::string_view kSprayLoop = "K_purskiklis_ilgas";

ColdFace& face() {
    return Scene::child->face<ColdFace>();
}

void releaseThermometer(ThermometerDrag& thermometer) {
    if (!Scene::coldBody->hitarea.globalHit(thermometer.tip())) return;
    // The table ends its drag before the body makes the thermometer its own child and moves it.
    thermometer.table->stopDragItem(thermometer);
    Scene::coldBody->putThermometer(thermometer);
}

void offerCup(CupDrag& cup) {
    // This runs at each move, so the drinking stops as soon as the tip leaves the mouth.
    if (!face().hitArea1.globalHit(cup.tip())) return cup.stopDrink();
    face().newEmotion("eGeria");
    cup.drink();
}

void releaseCup(CupDrag& cup) {
    cup.stopDrink();
    face().returnToNeutral();
}

void offerSpoon(SpoonDrag& spoon) {
    if (!face().hitArea1.globalHit(spoon.tip())) return spoon.stop();
    face().newEmotion("eGeria");
    spoon.emptySpoon();
}

void wipeNose(NapkinDarg& napkin) {
    // Without a drop on the nose the tissue does nothing, even right on the spot.
    if (!face().sickNose.dropsOn() || !face().hit_nose.globalHit(napkin.tip())) return;
    face().sickNose.clear();
    face().newEmotion("ePuciaNosi", 0.6);
    CursorMovement::noseDown();
    napkin.pusti();
}

void releaseSeawater(SeawaterDrag& seawater) {
    if (!face().hit_nose.globalHit(seawater.tip())) return;
    seawater.table->stopDragItem(seawater);
    face().sickNose.putSeawater(seawater);
}

void sprayThroat(Spray2Drag& spray) {
    // hit is more than a test: it also foams and hurts the germs, so it may run only once for each
    // move. The large mouth exists by now, since picking up the spray opens it.
    if (face().coldMouth->hit(spray.tip())) {
        spray.startUsig();
        SoundManager::startLoop(kSprayLoop, 0.5);
    } else {
        spray.stopUsig();
        SoundManager::stopLoop(kSprayLoop);
    }
}

void releaseThroatSpray(Spray2Drag& spray) {
    face().coldMouth->stop();
    // Needed for a spray let go inside the mouth, where no move outside has ended the loop.
    SoundManager::stopLoop(kSprayLoop);
    // The table reads this once its view has moved back, to decide whether the spray is done.
    spray.finished = face().coldMouth->allKilled();
}

}  // namespace

void enterColdRules(ToolsBehavior& behavior) {
    behavior.onDrop<ThermometerDrag>(releaseThermometer);
    behavior.onMove<CupDrag>(offerCup);
    behavior.onDrop<CupDrag>(releaseCup);
    behavior.onMove<SpoonDrag>(offerSpoon);
    behavior.onDrop<SpoonDrag>(&SpoonDrag::stop);
    behavior.onMove<NapkinDarg>(wipeNose);
    behavior.onDrop<SeawaterDrag>(releaseSeawater);
    behavior.onMove<Spray2Drag>(sprayThroat);
    behavior.onDrop<Spray2Drag>(releaseThroatSpray);
}

}  // namespace game
