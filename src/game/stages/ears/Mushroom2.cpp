/*
 * Makes a mushroom that registers with the table when built and uses the number it gets to choose
 * its sound. Pulling stretches the stem from its resting height. Once out, the mushroom lets the
 * table count, moves from the ear to the table and prepares the bin, which receives it on release.
 */
#include "game/stages/ears/Mushroom2.h"

#include "game/core/Scene.h"
#include "game/core/SoundManager.h"
#include "game/core/util/DataUtil.h"
#include "game/core/util/Layout.h"
#include "game/patient/Child.h"
#include "game/stages/ears/MushromTable.h"

namespace game {

namespace {
constexpr std::string_view kReactions[] = {"syosena_nustebusi", "eSypsosi", "eJaustukasOoo",
                                           "eSypsena"};
}  // namespace

Mushroom2::Mushroom2()
    : PullOut({.damping = 0.3, .maxPull = 20}), id_(Scene::mushroomTable->addMushroom(*this)) {
    inner->addImage("grybo_apacia", {100, -26, 1.78, 0.6});
    stem_ =
        inner->addImage("grybo_kotas2", {.rotation = 1.67, .scale = 0.8, .pivot = Vec2{45, 142}});
    inner->addImage("grybo_galva1", {100, -25, 1.78, 0.6});
    stemHeight_ = stem_->height();
    allowPull();
}

void Mushroom2::grow(double scale) {
    if (removed()) return;
    tween(*this, 0.5).scale(scale).ease(Ease::BackOut).delay(random(0, 0.3));
}

void Mushroom2::onGrab() {
    PullOut::onGrab();
    // The 0 is fixed text, so mushroom 3 plays the sound ending in 03; this suits one-digit
    // numbers.
    SoundManager::playSound("G_Grybas_reakcijos_0" + std::to_string(id_));
}

void Mushroom2::onFinger(const Touch& touch) {
    if (!removed()) turnToward(touch);
}

void Mushroom2::stretch(double pull) {
    // A tween left over from springBack would otherwise fight over the stem's height and x.
    stem_->stopTweens();
    // It is measured from the resting height, so repeated calls do not add up: a pull of 20 gives
    // 4 more height and x = -18.
    stem_->setHeight(stemHeight_ + 0.2 * pull);
    stem_->x = -0.9 * pull;
}

void Mushroom2::onComeOut() {
    MushromTable& table = *Scene::mushroomTable;
    stopTweens();  // it may still be growing, towards a scale that suits only the ear
    // The parent is still the ear here; after changeParent below it would be the table.
    parent()->toFront();
    SoundManager::playSound("D_bakterijos_sprogsta_05");
    tween(*stem_, 0.7).x(0).height(0.8 * stemHeight_).ease(Ease::ElasticOut);
    // The last mushroom counts itself here, so removed() must already hold when this method runs.
    table.chekMushrooms();
    DisplayObjectUtil::changeParent(*this, table);
    table.bin.prepare();
    Scene::child->face().newEmotion(DataUtil::randomFromArray(kReactions), 0.7);
}

void Mushroom2::springBack() {
    PullOut::springBack();
    tween(*stem_, 0.2).x(0).height(stemHeight_);
}

void Mushroom2::onRelease() {
    Scene::mushroomTable->bin.putInside(*inner);
}

}  // namespace game
