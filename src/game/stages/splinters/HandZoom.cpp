/*
 * Builds the close-up hand with its dirt, splinters, leaves and plaster places, using one of two
 * layouts, and registers them with the shared rules; Scene::splinterTable must be set by then. Two
 * things move the hand: the timeline changes addY_, and update() adds that to the rest position
 * and the sway.
 */
#include "game/stages/splinters/HandZoom.h"

#include <array>

#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/core/Time.h"
#include "game/patient/CursorMovement.h"
#include "game/stages/splinters/SplinterTable.h"

namespace game {

namespace {

constexpr Vec2 kRest{100, 100};

/// What differs from child to child.
struct Layout {
    Vec2 pivot;
    // How many to take from the front of kSplinters; it must not exceed the three entries there.
    std::size_t splinters;
    // In the order of the pictures, hand_1 to hand_4. The plasters need not follow the same order,
    // since a drop looks for a place by distance.
    std::array<Pose, 4> galls;
    std::array<Pose, 4> plasters;
};

constexpr Layout kGirlAndBoy{
    .pivot = {0, 0},
    .splinters = 3,
    .galls = {{{-7.62, -43.12, 0, 0.57},
               {19.25, 17.5, 0, 0.57},
               {-33.12, 48.63, 0, 0.57},
               {26.5, 66.75, 0, 0.57}}},
    .plasters = {{{-34.95, 49.58, 2.56, 0.41},
                  {29.21, 64.21, -2.22, 0.36},
                  {18.62, 14.82, 2, 0.46},
                  {-10.65, -44.34, -2.99, 0.34}}},
};

constexpr Layout kAfro{
    .pivot = {-10, -9},
    .splinters = 2,
    .galls = {{{-7.61, -45.8, -0.17, 0.57},
               {25.62, 10.24, 0, 0.57},
               {-28.7, 56.85, 0, 0.57},
               {26.3, 73.63, 0, 0.57}}},
    .plasters = {{{-9.37, -44.37, 3.06, 0.34},
                  {27.49, 9, 2, 0.46},
                  {-32.36, 55.28, 2.65, 0.41},
                  {29.86, 69.75, -2.22, 0.36}}},
};

constexpr Pose kSplinters[] = {{10.35, 90.52, 1.32}, {56.21, 54.61, 0.23}, {3.53, 28.42, -0.58}};

constexpr struct {
    int id;
    Pose pose;
} kLeaves[] = {
    {3, {-9.22, -36.78, 0.39, 0.77}},
    {2, {-31.51, 52.28, -0.87, 0.67}},
    {4, {15.26, 14.7, 0.49, 0.73}},
    {1, {19.67, 64.55, 1.81, 0.75}},
};

const Layout& layout() {
    return Setup::isAfro() ? kAfro : kGirlAndBoy;
}

}  // namespace

HandZoom::HandZoom() : skin_(add<SprayZone>(*this, "hand_zoom_hit")) {
    setPosition(kRest);
    Image& hand = addImage("hand_zoom", {.pivot = layout().pivot, .touchable = false});
    // With a picture 300 wide, x becomes -150, which centres it when the pivot is 0. The mask
    // starts from the same point.
    hand.setPosition(-hand.size() / 2);
    skin_.setPosition(hand.position());
    addAilments();

    // Two dips in 1.5 seconds: 10 units down and back, then 7 down and back.
    bob_.add(*this, 0.4).value(addY_, 10);
    bob_.add(*this, 0.3).value(addY_, 0);
    bob_.add(*this, 0.3).value(addY_, 7);
    bob_.add(*this, 0.5).value(addY_, 0);
    Time::delay(*this, random(0, 2), [this] { bob(); });
    CursorMovement::registerObject(*this);
}

void HandZoom::addAilments() {
    SplinterRules& rules = Scene::splinterTable->rules;
    int number = 0;
    for (const Pose& pose : layout().galls) {
        // The number goes up before it is used, so the first spot is hand_1.
        skin_.addGall(rules.addGall(*this, "hand_" + std::to_string(++number), pose));
    }
    for (const Pose& pose : std::span(kSplinters, layout().splinters))
        rules.addSplinter(*this, pose);
    // Added after the dirt, so that the leaves lie on top of it.
    for (const auto& leaf : kLeaves) rules.addLeaf(*this, leaf.id, leaf.pose);
    for (const Pose& pose : layout().plasters) rules.addPlasterPosition(*this, pose);
}

void HandZoom::update(Vec2 point) {
    // With addY_ at 0, a point at {100, 50} in the parent's space puts the hand at {98, 99}.
    setPosition(kRest + Vec2{0, addY_} - parent()->fromStage(point) / 50);
}

void HandZoom::bob() {
    bob_.play();
    // The shortest wait is 2 seconds, so a dip of 1.5 is over before the next one begins.
    Time::delay(*this, random(2, 4), [this] { bob(); });
}

}  // namespace game
