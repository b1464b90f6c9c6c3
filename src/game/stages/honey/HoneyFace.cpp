/*
 * Puts the honey smear and two stings on the face's item holder; the stings also join the table's
 * list, so the table must exist by then.
 */
#include "game/stages/honey/HoneyFace.h"

#include "game/core/Scene.h"
#include "game/core/util/Layout.h"
#include "game/stages/honey/HoneyTable.h"

namespace game {

namespace {
constexpr Pose kBumps[] = {{-64.11, 80.86, 1.9, 1.06}, {5.41, -66.69, -1.34, 1.27}};
}  // namespace

HoneyFace::HoneyFace() : moustache(setParams(faceItemsHolder.add<Moustache>(), {-35, 18})) {
    Scene::honeyTable->addBumps(faceItemsHolder, kBumps);
}

}  // namespace game
