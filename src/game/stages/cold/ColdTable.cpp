/*
 * Runs the cure as a row of states. enterState brings out what a state needs, and the release of a
 * used tool often sets the next state. What the tools do to the patient is registered once, in the
 * constructor; the handlers here look after the table, the view and the progress. The thermometer
 * stays with the patient after measuring, and thermometer_ keeps it within reach for the later
 * readings, so it has to be brought before any state that lowers the fever.
 */
#include "game/stages/cold/ColdTable.h"

#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/particles/ParticleKinds.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/stages/cold/BodyCold.h"
#include "game/stages/cold/ColdFace.h"
#include "game/stages/cold/ColdRules.h"
#include "game/stages/cold/CupDrag.h"
#include "game/stages/cold/NapkinDarg.h"
#include "game/stages/cold/SeawaterDrag.h"
#include "game/stages/cold/SpoonDrag.h"
#include "game/stages/cold/Spray2Drag.h"
#include "game/stages/cold/ThermometerDrag.h"
#include "game/table/ChildScene.h"

namespace game {

namespace {

// Both the place where the child starts and the one to which the close-ups return.
constexpr Pose kWholeChild{.x = 192, .y = 236, .scale = 0.7};
constexpr Pose kThermometerCloseUp{.x = 354.56, .y = 146.94, .scale = 1.46};
constexpr Pose kMouthCloseUp{.x = 192, .y = 236, .scale = 2};

ColdFace& face() {
    return Scene::child->face<ColdFace>();
}

void sayThankYou() {
    face().newEmotion(Emotions::kThankYou, 2.3);
}

}  // namespace

ColdTable::ColdTable(ToolsBehavior& behavior) {
    // Lets the body call zoomtermo once the thermometer is tucked in.
    Scene::coldTable = *this;
    enterColdRules(behavior);
}

void ColdTable::setupChild(Child& child) {
    placeChild(child, {*kWholeChild.x, *kWholeChild.y}, *kWholeChild.scale);
}

void ColdTable::enterState(int id) {
    switch (id) {
        case kMeasuring: showBox(1.5, [this] { bringThermometer(); }); break;
        case kMedicine: chooseMedicine(); break;
        case kFirstTissue: lowerFever(2, [this] { bringTissueBox(); }); break;
        // Only a new drop is needed here, because the release of the last tissue puts out the next
        // one itself.
        case kSecondTissue: Time::delay(*this, 0.5, [] { face().sickNose.createDrop2(); }); break;
        case kThirdTissue: Time::delay(*this, 0.5, [] { face().sickNose.createDrop3(); }); break;
        case kNasalSpray:
            sayThankYou();
            tween(*box_, 0.3).alpha(0).then([this] { box_->dispose(); });
            lowerFever(3, [this] { bringSeawater(); });
            break;
        case kThroatSpray:
            sayThankYou();
            lowerFever(4, [this] { bringThroatSpray(); });
            break;
        case kHealed: finish(); break;
    }
}

// The readings go up with the progress: the body sets 1 under the arm, the states pass 2, 3 and 4,
// and finish sets 5.
void ColdTable::lowerFever(int reading, std::function<void()> bringOut) {
    Time::delay(*this, 0.7, [this, reading] { thermometer_->setTemp(reading); });
    showBox(4.5, std::move(bringOut));
}

void ColdTable::finish() {
    thermometer_->setTemp(5);
    tween(*thermometer_, 0.5).alpha(0).delay(1.5);
    Time::delay(*this, 1, [] { Scene::childScene->showFinal(); });
}

void ColdTable::zoomtermo() {
    tween(*Scene::child, 1).to(kThermometerCloseUp).ease(Ease::QuadInOut);
    // Counted from the start of the zoom, which takes 1 s, so the close-up stands still for 4.5 s.
    // The medicine comes while the view moves back.
    Time::delay(*this, 5.5, [this] {
        tween(*Scene::child, 0.5).to(kWholeChild);
        setState(kMedicine);
    });
}

void ColdTable::bringThermometer() {
    thermometer_ = add<ThermometerDrag>();
    setupDragItem(*thermometer_, {0, -10},
                  {.onStartDrag = [] { Scene::coldBody->prepare(); },
                   .onStopDrag = [] { Scene::coldBody->resset(); }});
    popOut(*thermometer_, 0.3, {.scale = items_scale * 0.8});
    thermometer_->playItemSound();
}

void ColdTable::chooseMedicine() {
    // A boy gets the spoon whatever the draw. For the others 0.7 means the cup and 0.3 the spoon.
    const bool tea = random(0, 1) >= 0.5 && !Setup::isBoy();
    showBox(0.7, [this, tea] { tea ? bringCup() : bringSpoon(); });
}

void ColdTable::bringCup() {
    auto& cup = add<CupDrag>();
    // The steam belongs to the table and not to the cup, so the handlers below have to move its
    // emitter along. It takes no touches, as it lies over the cup.
    auto& steam = setParams(ParticleSystem::addTo<SmokeParticle>(*this, 0.4), {.touchable = false});
    const auto pickUp = [&cup, &steam] {
        steam.toFront();
        steam.emitter = cup.position() + Vec2{40, -55};
    };
    const auto release = [this, &cup, &steam] {
        // An empty cup ends the step here. One with something left stays for another try, and its
        // steam goes back to the resting place.
        if (cup.drinkLevel == 0) return medicineTaken(cup);
        steam.emitter = {7, -70};
    };
    const auto move = [&cup, &steam] { steam.emitter = cup.position() + Vec2{40, -65}; };
    setupDragItem(cup, {-20, -60}, {pickUp, release, move});

    cup.setPosition({-14.53, -25});
    popOut(cup, 0.2, {.x = -35.15, .y = -61.09, .scale = items_scale});
    cup.playItemSound();
    // Disposing the cup wouldn't end the steam, which is not its child.
    cup.emptied.once(steam, [&steam] { steam.stop(); });
    // Taken from the cup's place before it pops out: (-14.53, -25) + (5, -50) gives (-9.53, -75).
    steam.emitter = cup.position() + Vec2{5, -50};
    steam.start();
}

void ColdTable::bringSpoon() {
    Image& bottle = addImage("drugs/bottle", {.x = -16, .y = -20, .pivot = Vec2{70, 140}});
    popOut(bottle, 0.1, {.scale = items_scale});

    auto& spoon = add<SpoonDrag>();
    const auto release = [this, &spoon, &bottle] {
        // A spoon that is still full stays on the table, so the child can be offered it again.
        if (spoon.full()) return;
        medicineTaken(spoon);
        tween(bottle, 0.2).alpha(0).then([&bottle] { bottle.dispose(); });
    };
    setupDragItem(spoon, {0, 0}, {.onStopDrag = release});
    popOut(spoon, 0.1, {.scale = items_scale});
    spoon.playItemSound();
}

// Both medicines end here, so the throat, the flush and the next state don't depend on which one
// was drawn.
void ColdTable::medicineTaken(DragItem& tool) {
    tool.dispose();
    Scene::coldBody->heal();
    face().coolDown();
    Time::delay(*this, 0.6, sayThankYou);
    setState(kFirstTissue);
}

void ColdTable::bringTissueBox() {
    box_ = addImage("napkin/napkin_box", {.x = -20, .y = -20});
    popOut(*box_, 0.2, {.x = -50, .y = -60, .scale = items_scale});
    SoundManager::playSound("Dezute_stalas");
    bringTissue();
    Time::delay(*this, 0.4, [] { face().sickNose.creteDrops(); });
}

void ColdTable::bringTissue() {
    auto& tissue = setParams(add<NapkinDarg>(), {.scale = items_scale});
    const auto release = [this, &tissue] {
        // Counts on the tissue states being numbered in a row right before kNasalSpray. A tissue
        // used in kFirstTissue leads to kSecondTissue and a new one; used in kThirdTissue it leads
        // to kNasalSpray and none follows. An unused tissue leaves the state alone and is replaced
        // too.
        if (tissue.used) setState(state() + 1);
        if (state() < kNasalSpray) bringTissue();
    };
    setupDragItem(tissue, {0, -25}, {.onStopDrag = release});
}

void ColdTable::bringSeawater() {
    auto& seawater = add<SeawaterDrag>();
    setupDragItem(seawater, {0, 0},
                  {.onStartDrag = [] { face().sickNose.showGuide(); },
                   .onStopDrag = [] { face().sickNose.hideGuide(); }});
    popOut(seawater, 0.2, {.scale = items_scale}, 0.3);
    seawater.playItemSound();
}

void ColdTable::bringThroatSpray() {
    auto& spray = setParams(add<Spray2Drag>(), {.scale = items_scale});
    const auto pickUp = [this] {
        face().openMouth();
        tween(*Scene::child, 1).to(kMouthCloseUp).ease(Ease::QuadInOut);
    };
    const auto release = [this, &spray] {
        face().closeMouth();
        // The result is looked at only after the second of moving back. If germs are left, the
        // spray stays for another round and the state doesn't change.
        tween(*Scene::child, 1).to(kWholeChild).then([this, &spray] {
            if (!spray.finished) return;
            spray.dispose();
            setState(kHealed);
        });
    };
    setupDragItem(spray, {0, 0}, {pickUp, release});
    spray.playItemSound();
}

// The goal has to name a scale, or the node would stay at fromScale. BackOut shoots a little past
// the goal before it settles, which gives the pop.
void ColdTable::popOut(Node& node, double fromScale, const Pose& goal, double seconds) {
    node.setScale(fromScale);
    tween(node, seconds).to(goal).ease(Ease::BackOut);
}

}  // namespace game
