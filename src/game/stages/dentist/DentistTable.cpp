/*
 * Drives the treatment as a chain of states. The tap on the cheek sets `kCleaning`, which opens
 * the mouth; the last microbe out brings a cleaning tool. The rules set `kDrilling` when that tool
 * is released with its work finished, and a release of the drill with no caries left sets
 * `kPulling`. The order matters, because `openMouth` fills `mouth_` and `bring` fills `tool_`, and
 * the later steps use both.
 */
#include "game/stages/dentist/DentistTable.h"

#include <algorithm>

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/patient/Child.h"
#include "game/stages/dentist/CleanerDrag.h"
#include "game/stages/dentist/CleanerDrag2.h"
#include "game/stages/dentist/CleanerDrag3.h"
#include "game/stages/dentist/DentistFace.h"
#include "game/stages/dentist/DentistRules.h"
#include "game/stages/dentist/SyringeDrag.h"

namespace game {

namespace {
constexpr Vec2 kHandpieceHome{13, 20};
constexpr Vec2 kBrushHome{0, 0};
constexpr Vec2 kSyringeStart{-11.87, 0.78};
constexpr Vec2 kSyringeHome{-70, -10};
}  // namespace

DentistTable::DentistTable(ToolsBehavior& behavior) {
    Scene::dentistTable = *this;
    // Decides here which tool `initCleaner` will bring later.
    Setup::toothBrush() = !Setup::isGirl();
    DentistRules::enter(behavior);
}

void DentistTable::setupChild(Child& child) {
    placeChild(child, Game::center - Vec2{0, 40}, 0.55);
    child.createHeadMoveBendra();
    child.body().startHandsMovemont();
}

void DentistTable::enterState(int id) {
    switch (id) {
        case kCleaning:
            Scene::child->stopHeadMove();
            tween(*Scene::child, 1).position(Game::center + Vec2{0, 30}).scale(1.3);
            // Waits 0.1 s longer than the zoom, so the mouth opens when the child has stopped
            // moving.
            Time::delay(*this, 1.1, [this] { openMouth(); });
            break;
        case kDrilling: changeTool([this] { initCleaner3(); }); break;
        case kPulling: changeTool([this] { initSyringe(); }); break;
    }
}

void DentistTable::openMouth() {
    auto& face = Scene::child->face<DentistFace>();
    face.makeBigMouth();
    mouth_ = face.newMouth;
    for (Microbe* microbe : mouth_->microbs)
        microbe->onRemove.once(*this, [this] { chekMicrobs(); });
}

// Runs at each microbe's removal, and only goes on when none is left, so they can be pulled in any
// order.
void DentistTable::chekMicrobs() {
    if (std::ranges::all_of(mouth_->microbs, &Microbe::removed))
        showBox(1, [this] { initCleaner(); });
}

// Runs at each release of the drill; while one tooth still has caries, the state stays as it is.
void DentistTable::stoptCarCleaning() {
    if (std::ranges::all_of(mouth_->teeth, &Tooth::carFree)) setState(kPulling);
}

void DentistTable::initCleaner() {
    if (Setup::toothBrush()) {
        bring(add<CleanerDrag2>(), kBrushHome);
    } else {
        bring(add<CleanerDrag>(), kHandpieceHome);
    }
}

void DentistTable::initCleaner3() {
    mouth_->creteKarriesParticle();
    bring(add<CleanerDrag3>(), kHandpieceHome, {.onStopDrag = [this] { stoptCarCleaning(); }});
}

void DentistTable::initSyringe() {
    auto& syringe = add<SyringeDrag>();
    bring(syringe, kSyringeHome,
          {.onStartDrag = [this] { mouth_->siluet->visible = true; },
           .onStopDrag = [this] { mouth_->siluet->visible = false; }});
    // Sets the start of a slide from x = -11.87 to -70, which runs alongside the growth begun in
    // `bring`, 0.3 s each.
    syringe.setPosition(kSyringeStart);
    tween(syringe, 0.3).position(kSyringeHome).ease(Ease::BackOut);
}

void DentistTable::bring(DragItem& tool, Vec2 home, DragItem::Callbacks callbacks) {
    tool_ = tool;
    setupDragItem(tool, home, std::move(callbacks));
    tool.setScale(0.1);
    tween(tool, 0.3).scale(items_scale).ease(Ease::BackOut);
    tool.playItemSound();
}

void DentistTable::changeTool(std::function<void()> bringNext) {
    SoundManager::playSound("P_reakcijos_thank_you");
    // Must come before the box: `bringNext` ends in `bring`, which points `tool_` at the new tool.
    retire(*tool_);
    showBox(1, std::move(bringNext));
}

void DentistTable::retire(DragItem& tool) {
    // The old tool stays for 1 s and fades for 0.5 s. It is captured itself, since `tool_` may
    // name its successor by then.
    tween(tool, 0.5).alpha(0).delay(1).then([this, &tool] {
        // A finger may have taken it up again, and then no release will stop the foam.
        mouth_->toothParticle->stop();
        // Has to precede `dispose`, while there is still a tool to let go of.
        stopDragItem(tool);
        tool.dispose();
    });
}

}  // namespace game
