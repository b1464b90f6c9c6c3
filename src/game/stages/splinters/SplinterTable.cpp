/*
 * Runs the splinters stage as a chain of states. Each splinter or leaf that comes out passes
 * through `pickedOut`, which lets the rules decide whether picking is over. Entering a state
 * thanks the player and then brings on the spray, the plaster box or the final scene.
 */
#include "game/stages/splinters/SplinterTable.h"

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/stages/splinters/PlasterDarg.h"
#include "game/stages/splinters/SprayDrag.h"
#include "game/table/ChildScene.h"

namespace game {

namespace {
constexpr Vec2 kSprayHome{0, -10};
constexpr Vec2 kPlasterHome{0, -50};
}  // namespace

SplinterTable::SplinterTable(ToolsBehavior& behavior) : rules(behavior) {
    Scene::splinterTable = *this;
}

void SplinterTable::setupChild(Child& child) {
    placeChild(child, {192, 186}, 0.75);
    child.createHeadMoveBendra();
}

void SplinterTable::pickedOut(std::span<const std::string_view> reactions) {
    Scene::child->stopHeadMove();
    if (rules.checkSplinters()) return;
    // The counter is shared by lists that may differ in length, so it can point past the end of
    // this one: at 3, a list of two starts again from 0. The list must not be empty, since its
    // size divides the counter below.
    if (splinterCounter_ >= reactions.size()) splinterCounter_ = 0;
    Scene::child->face().newEmotion(reactions[splinterCounter_], 0.8);
    splinterCounter_ = (splinterCounter_ + 1) % reactions.size();
}

void SplinterTable::enterState(int id) {
    Scene::child->face().newEmotion(Emotions::kThankYou, 2.3);
    switch (id) {
        case kWashing: showBox(1.2, [this] { bringSpray(); }); break;
        case kPlastering: showBox(1, [this] { bringPlasterBox(); }); break;
        case kHealed: Time::delay(*this, 2, [] { Scene::childScene->showFinal(); }); break;
    }
}

void SplinterTable::bringSpray() {
    auto& spray = setParams(add<SprayDrag>(), {.scale = items_scale});
    setupDragItem(spray, kSprayHome);
    spray.playItemSound();
}

void SplinterTable::bringPlasterBox() {
    Image& back = addImage("plastersbox/top");
    Image& front = addImage("plastersbox/bottom");
    // Both halves get the same pivot, taken from the front's size, so that they grow from one
    // point and stay together.
    const Pose small{
        .scale = 0.1, .pivot = Vec2{front.size().x / 2, front.size().y * 0.8}, .touchable = false};
    back.set(small);
    front.set(small);
    tween(back, 0.3).scale(items_scale).ease(Ease::BackOut);
    tween(front, 0.3).scale(items_scale).ease(Ease::BackOut).then([this, &front] {
        bringPlaster(front);
    });
    SoundManager::playSound("Dezute_stalas");
}

void SplinterTable::bringPlaster(Image& boxFront) {
    auto& plaster = setParams(add<PlasterDarg>(), {.scale = 0.4});
    setupDragItem(plaster, kPlasterHome);

    // Lowers the plaster by `depth` and lets it spring back up, with the box front raised over it
    // so that it seems to come out of the box. From a home of -50, a depth of 30 starts it at -20.
    const auto riseInBox = [this, &plaster, &boxFront](double depth) {
        plaster.y += depth;
        tween(plaster, 0.3).y(kPlasterHome.y).ease(Ease::BackOut);
        boxFront.toFront();
    };
    riseInBox(30);
    // The same plaster serves again after each return, until the stage is healed.
    plaster.returned.listen(*this, [this, &plaster, riseInBox] {
        state() == kHealed ? plaster.dispose() : riseInBox(25);
    });
}

}  // namespace game
