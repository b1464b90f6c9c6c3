/*
 * Leads the ear stage from picking through wiping to dripping and then to the final scene.
 * Mushrooms report through chekMushrooms, and discarded sticks and healed ears through check;
 * these change the state, and enterState brings out the tools for it. The table has to exist
 * before the sick ears are built, because their mushrooms register with it.
 */
#include "game/stages/ears/MushromTable.h"

#include <algorithm>

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/stages/ears/CottonDrag2.h"
#include "game/stages/ears/EarRules.h"
#include "game/stages/ears/EarsFace.h"
#include "game/stages/ears/Mushroom2.h"
#include "game/stages/ears/PipetteDrag.h"
#include "game/table/ChildScene.h"

namespace game {

namespace {

constexpr Vec2 kStickHome{0, -60};
constexpr Vec2 kPipetteHome{0, -5};
/// Where the cup and the bottle stand on their pictures.
constexpr Vec2 kFoot{0.5, 0.9};

EarsFace& face() {
    return Scene::child->face<EarsFace>();
}

void thank() {
    face().newEmotion(Emotions::kThankYou, 2.5);
}

}  // namespace

MushromTable::MushromTable(ToolsBehavior& behavior) {
    // Mushroom2 reaches the table through this pointer, already in its constructor.
    Scene::mushroomTable = *this;
    addEarRules(behavior);
}

void MushromTable::setupChild(Child& child) {
    placeChild(child, {192, 226}, 0.57);
    child.createHeadMoveBendra();
    child.body().startHandsMovemont();
}

int MushromTable::addMushroom(Mushroom2& mushroom) {
    mushrooms_.emplace_back(mushroom);
    // The size after adding serves as the number. With three mushrooms in each ear and the left
    // ear built first, the left gets 1 to 3 and the right 4 to 6.
    return static_cast<int>(mushrooms_.size());
}

void MushromTable::chekMushrooms() {
    if (!std::ranges::all_of(mushrooms_, [](const auto& each) { return each->removed(); })) return;
    face().returnToNeutral();
    Time::delay(*this, 1, thank);
    setState(kWiping);
}

void MushromTable::check() {
    const auto ears = face().sickEars();
    // Clean ears stay clean, so without the test of the state a later call would start the
    // dripping step again.
    if (state() == kWiping && std::ranges::all_of(ears, &EarSick::isClear)) {
        setState(kDripping);
        thank();
    } else if (state() == kDripping && std::ranges::none_of(ears, &EarSick::rednessOn)) {
        Scene::childScene->showFinal();
    }
}

void MushromTable::enterState(int id) {
    switch (id) {
        case kWiping: showBox(1, [this] { initCotton(); }); break;
        case kDripping:
            // The sticks and the cup go before the pipette arrives.
            removeCotton();
            showBox(1, [this] { createPippete(); });
            break;
    }
}

void MushromTable::initCotton() {
    cotton_cup_ = addImage("cotton/cotton_cup", {.y = 15, .scale = 0.1, .anchor = kFoot});
    tween(*cotton_cup_, 0.4).scale(0.65).ease(Ease::BackOut);
    SoundManager::playSound("Dezute_stalas");
    createNewStick();
}

void MushromTable::createNewStick() {
    auto& stick = setParams(add<CottonDrag2>(), {.scale = items_scale});
    sticks_.emplace_back(stick);
    setupDragItem(stick, kStickHome,
                  {.onStartDrag = [this] { createNewStick(); },
                   .onStopDrag = [this, &stick] { removeStic(stick); }});
}

void MushromTable::removeStic(CottonDrag2& stick) {
    // The stick leaves the list before check() runs, since that can lead to removeCotton, which
    // disposes of every stick still listed, and this one is on its way into the bin.
    std::erase_if(sticks_, [&stick](const auto& each) { return each.is(stick); });
    stopDragItem(stick);
    if (stick.ready()) bin.prepare();  // a full one has announced itself
    bin.putInside(stick);
    check();
}

void MushromTable::removeCotton() {
    tween(*cotton_cup_, 0.4).alpha(0);
    for (const auto& stick : sticks_) {
        // A full stick has already prepared the bin in addDirt but will not be thrown in now, so
        // that call is taken back.
        if (!stick->ready()) bin.withdraw();
        stopDragItem(*stick);
        stick->dispose();
    }
    sticks_.clear();
}

void MushromTable::createPippete() {
    face().returnToNeutral();
    constexpr Pose kBottle{.x = 0.03, .y = 5.97, .anchor = kFoot, .touchable = false};
    // The pipette is added between the back and the front of the bottle, so that it appears to
    // stand inside.
    Image& bottleBack = addImage("pipette/bottle_back", kBottle);
    auto& pipette = add<PipetteDrag>();
    bottle_fwd_ = addImage("pipette/pipitte_bottle", kBottle);

    // renewPipette uses bottle_fwd_, which therefore has to be set by now. The same setup runs
    // again whenever the pipette reports that it is renewed.
    renewPipette(pipette);
    pipette.renewed.listen(*this, [this, &pipette] { renewPipette(pipette); });
    for (Node* part : std::initializer_list<Node*>{&bottleBack, &pipette, bottle_fwd_.get()}) {
        part->setScale(0.1);
        tween(*part, 0.3).scale(0.6).ease(Ease::BackOut);
    }
    SoundManager::playSound("Bonkutete_su_pipete_stalas");
}

void MushromTable::renewPipette(PipetteDrag& pipette) {
    const auto startDrabPipette = [] {
        face().newEmotion("eNustebusiTeigiamai");
        face().showSiluet();
    };
    // Only when it has missed the ear.
    const auto stopDragPipette = [this] {
        bottle_fwd_->toFront();
        face().newEmotion(Emotions::NEAUTRAL);
        face().hideSiluets();
    };
    setupDragItem(pipette, kPipetteHome,
                  {.onStartDrag = startDrabPipette, .onStopDrag = stopDragPipette});
    pipette.fill();
    // The front of the bottle has to cover the pipette again once it is home.
    bottle_fwd_->toFront();
}

}  // namespace game
