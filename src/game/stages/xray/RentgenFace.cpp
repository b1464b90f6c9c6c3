/*
 * Adds two tears, mirrored left and right about the face's middle, at a height that differs for
 * the boy.
 */
#include "game/stages/xray/RentgenFace.h"

#include "game/core/Setup.h"
#include "game/core/util/Layout.h"

namespace game {

void RentgenFace::addTears() {
    const double y = Setup::isBoy() ? 2.7 : -3.3;
    for (const double side : {-1, 1}) {
        carry(setParams(add<Tears>(), {.scaleX = side}), kFeatures, {side * 36.3, y});
    }
}

}  // namespace game
