/*
 * A lifted piece leaves its holder for the table, which frees it from the body or head it lay on,
 * and goes into the bin when released. A Leaf also calls pickedOut() on the table; a Stick does
 * not.
 */
#include "game/stages/splinters/Leaf.h"

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/util/Layout.h"
#include "game/stages/splinters/SplinterTable.h"

namespace game {

namespace {
constexpr double kLiftedScale = 1.5;
// The repeats are weights: an even pick gives the other face one time in five.
constexpr std::string_view kReactions[] = {"eSypsosi", "eSypsosi", "eJaustukasOoo", "eSypsosi",
                                           "eSypsosi"};
}  // namespace

Greenery::Greenery(std::string_view texture) {
    addImage(texture, {.anchor = kCenter});
    allowLift(*this);
}

void Greenery::onLift() {
    Scene::splinterTable->bin.prepare();
    DisplayObjectUtil::changeParent(*this, *Scene::splinterTable);
    // scaleX is read after the change of parent, so the growth starts from the scale that the
    // piece has on the table.
    tween(*this, 0.3).scale(scaleX * kLiftedScale).ease(Ease::BackOut);
    SoundManager::playSound("P_sakele");
}

void Greenery::onRelease() {
    Scene::splinterTable->bin.putInside(*this);
}

Leaf::Leaf(int id) : Greenery("lapai/leaf" + std::to_string(id)) {}

void Leaf::onLift() {
    Greenery::onLift();
    Scene::splinterTable->pickedOut(kReactions);
}

}  // namespace game
