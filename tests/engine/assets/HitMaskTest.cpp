/*
 * Checks that a hit mask answers by the drawing's shape, and that points outside it, even absurd
 * ones, and masks that do not exist give no hit.
 */
#include "engine/assets/HitMask.h"

#include "engine/assets/AssetFixture.h"

namespace engine {
namespace {

using HitMasks = AssetFixture;

TEST_F(HitMasks, FollowTheDrawingAndNeverHitOutsideIt) {
    const HitMask face("face");
    EXPECT_TRUE(face.hit(face.size() / 2));
    // A blank corner, then a point left of the edge that would land in column 0 if cut to an
    // integer, the first point past the end, one beyond the range of int, and one that is no
    // number.
    for (const Vec2 miss :
         {Vec2{1, 1}, Vec2{-0.5, 285}, face.size(), Vec2{240, 1e12}, Vec2{NAN, 0}}) {
        EXPECT_FALSE(face.hit(miss)) << miss.x << ", " << miss.y;
    }
    EXPECT_FALSE(HitMask("nothing").hit({0, 0}));
    EXPECT_THAT(lines("missing"), testing::ElementsAre("nothing"));
}

}  // namespace
}  // namespace engine
