/*
 * The wood sits on inner and the wound on the node itself, so the wound stays put while the wood
 * is pulled. A pull widens the wound, springing back narrows it, and coming out fades it and hands
 * the splinter over to the table. On release the wood goes into the bin.
 */
#include "game/stages/splinters/Splinter.h"

#include "game/core/Scene.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/DataUtil.h"
#include "game/core/util/Layout.h"
#include "game/core/util/TouchUtil.h"
#include "game/stages/splinters/SplinterTable.h"

namespace game {

namespace {
constexpr double kWoundWidth = 4;
constexpr std::string_view kReactions[] = {"syosena_nustebusi", "eJaustukasEue",
                                           "syosena_nustebusi", "eSypsosi"};
constexpr std::string_view kPops[] = {"P_rakstis_01", "P_rakstis_02", "P_rakstis_03",
                                      "P_rakstis_04", "P_rakstis_05"};
}  // namespace

Splinter::Splinter()
    : PullOut({.damping = 0.3, .maxPull = 12}),
      wound_(addImage(Setup::isAfro() ? "splinter_wound_afro" : "splinter_wound_girl")) {
    wound_.set({.pivot = Vec2{0, wound_.size().x / 2}, .touchable = false});
    wound_.setWidth(kWoundWidth);

    Image& wood = inner->addImage("splinter", {.scale = 0.5, .anchor = Vec2{0, 0.25}});
    addTouchPad(*inner, {.scaleX = 3.2, .scaleY = 3, .anchor = kLeftCenter});
    allowPull();

    // A random wait for each splinter keeps several of them from quivering in step.
    wobble_.wait(random(4, 9));
    addWobble(wobble_, wood, {-0.05, 0.08, -0.08, 0.08, -0.08, 0.08, -0.05, 0});
    wobble_.wait(1);
    wobble_.loop();
}

void Splinter::stretch(double pull) {
    // A spring-back that is still running would fight the pull over the width.
    wound_.stopTweens();
    // A pull of 12 makes the wound 16 wide.
    wound_.setWidth(kWoundWidth + pull);
}

void Splinter::onComeOut() {
    SplinterTable& table = *Scene::splinterTable;
    wobble_.stop();
    tween(wound_, 0.2).scale(1).alpha(0);
    table.pickedOut(kReactions);
    SoundManager::playSound(DataUtil::randomFromArray(kPops));
    // The delay belongs to the table and uses nothing of the splinter, which may be gone by then.
    Time::delay(table, 0.6, [&table] { table.bin.prepare(); });
    DisplayObjectUtil::changeParent(*this, table);
}

void Splinter::springBack() {
    PullOut::springBack();
    tween(wound_, 0.2).width(kWoundWidth);
}

void Splinter::onRelease() {
    // Just the wood goes in; the wound has been faded since onComeOut().
    Scene::splinterTable->bin.putInside(*inner);
}

}  // namespace game
