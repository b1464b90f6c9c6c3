/*
 * Describes the x-ray stage to ChildScene and dresses its patient with the body, face and x-ray
 * view that belong to the character. The table has to exist before dress runs, because dressWith
 * stores the new view in the table that Scene::rentgenTable points to.
 */
#include "game/stages/xray/RentgenStage.h"

#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/patient/Child.h"
#include "game/stages/xray/BodyRentgenAfro.h"
#include "game/stages/xray/BodyRentgenBlack.h"
#include "game/stages/xray/RentgenFace.h"
#include "game/stages/xray/RentgenTable.h"

namespace game {

namespace {

template <class BrokenBody, class View>
void dressWith(Child& child) {
    child.addBody<BrokenBody>();
    child.addFace<RentgenFace>();
    Scene::rentgenTable->body_rentgen = child.add<View>();
}

void dress(Child& child) {
    Setup::byCharacter(dressWith<BodyRentgen, BodyRentgenBlack>,
                       dressWith<BodyRentgenBoy, BodyRentgenBlackBoy>,
                       dressWith<BodyRentgenAfro, BodyRentgenBlackAfro>)(child);
}

}  // namespace

const StageKit kRentgenStage{
    .id = "rentgen", .addTable = addTable<RentgenTable>, .dress = dress, .tableX = Game::center.x};

}  // namespace game
