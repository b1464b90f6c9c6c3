#include "game/stages/dentist/DentistRules.h"

#include <algorithm>

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/patient/Child.h"
#include "game/stages/dentist/CleanerDrag.h"
#include "game/stages/dentist/CleanerDrag2.h"
#include "game/stages/dentist/CleanerDrag3.h"
#include "game/stages/dentist/DentistFace.h"
#include "game/stages/dentist/DentistNapkinDarg.h"
#include "game/stages/dentist/DentistTable.h"
#include "game/stages/dentist/SyringeDrag.h"

namespace game {

namespace {

DentistFace& face() {
    return Scene::child->face<DentistFace>();
}

/// Turns what a tool does in the mouth into a rule, which does nothing until the mouth is open.
template <class Tool>
auto inMouth(void (*act)(BigMouth&, Tool&)) {
    return [act](Tool& tool) {
        if (face().newMouth) act(*face().newMouth, tool);
    };
}

/// The tool's own effect, and the dust or foam at its tip.
void showWork(BigMouth& mouth, DragItem& tool, bool working) {
    mouth.toothParticle->emitter = tool.tipIn(mouth);
    if (working) {
        mouth.toothParticle->start();
        tool.startUsig();
    } else {
        mouth.toothParticle->stop();
        tool.stopUsig();
    }
}

/// One move of either cleaning tool. Returns whether its tip is on a tooth that is still yellow.
bool fadeYellow(BigMouth& mouth, DragItem& tool) {
    bool onYellow = false;
    for (ITooth* tooth : mouth.yelowToths) {
        tooth->stopCleaning();
        if (tooth->isClean() || !tooth->isUnder(tool.tip())) continue;
        tooth->clean();
        onYellow = true;
    }
    tool.finished = std::ranges::all_of(mouth.yelowToths, &ITooth::isClean);
    return onYellow;
}

void polish(BigMouth& mouth, DragItem& cleaner) {
    const bool onYellow = fadeYellow(mouth, cleaner);
    showWork(mouth, cleaner, onYellow);
    if (onYellow) face().newEmotion("eGreziaDanti", 1);
    face().guardEyes(cleaner.tip());
}

/// Unlike the plaque cleaner, the brush scrubs and foams on clean teeth too.
void brush(BigMouth& mouth, DragItem& brush) {
    fadeYellow(mouth, brush);
    const bool onTooth = std::ranges::any_of(
        mouth.yelowToths, [&brush](const ITooth* tooth) { return tooth->isUnder(brush.tip()); });
    showWork(mouth, brush, onTooth && !brush.finished);
    if (onTooth) SoundManager::playSound("Dantu_sepetukas", 1, 0, true);
    face().guardEyes(brush.tip());
}

void releaseCleaner(BigMouth& mouth, DragItem& tool) {
    mouth.toothParticle->stop();
    if (tool.finished) Scene::dentistTable->setState(DentistTable::kDrilling);
}

void drill(BigMouth& mouth, DragItem& drill) {
    bool onCaries = false;
    for (Tooth* tooth : mouth.teeth) {
        tooth->stopCleaning2();
        if (tooth->carFree() || !tooth->isUnder(drill.tip())) continue;
        tooth->clean2();
        onCaries = true;
    }
    drill.finished = std::ranges::all_of(mouth.teeth, &Tooth::carFree);
    showWork(mouth, drill, onCaries);
    if (onCaries) face().newEmotion("eGreziaDanti", 1);

    if (mouth.badTooth.globalHit(drill.tip())) return face().refuse();
    face().guardEyes(drill.tip());
}

void releaseDrill(BigMouth& mouth, DragItem&) {
    for (Tooth* tooth : mouth.teeth) tooth->stopCleaning2();
    mouth.toothParticle->stop();
}

void releaseSyringe(BigMouth& mouth, SyringeDrag& syringe) {
    if (!mouth.syringe_hit.globalHit(syringe.tip())) return;
    Scene::dentistTable->stopDragItem(syringe);
    mouth.putSyrenge(syringe);
}

}  // namespace

void DentistRules::enter(ToolsBehavior& behavior) {
    behavior.onMove<CleanerDrag>(inMouth(polish));
    behavior.onDrop<CleanerDrag>(inMouth(releaseCleaner));
    behavior.onMove<CleanerDrag2>(inMouth(brush));
    behavior.onDrop<CleanerDrag2>(inMouth(releaseCleaner));
    behavior.onMove<CleanerDrag3>(inMouth(drill));
    behavior.onDrop<CleanerDrag3>(inMouth(releaseDrill));
    behavior.onDrop<SyringeDrag>(inMouth(releaseSyringe));
    // The child has no place for the bib, and does not even change its look.
    behavior.onDrop<DentistNapkinDarg>([](DentistNapkinDarg&) {});
}

}  // namespace game
