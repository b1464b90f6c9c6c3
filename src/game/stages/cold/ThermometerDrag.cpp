/*
 * Carries the thermometer to the child and then plays its readings. After startDrag() it is either
 * sent home by stopDrag() or settled in its new place by gotoZero(). setTemp() sends level 1 to
 * showFever(), where the column climbs under a red glow, and looks the falling levels up in a
 * table for a blue glow and a shorter column.
 */
#include "game/stages/cold/ThermometerDrag.h"

#include <algorithm>

#include "game/core/SoundManager.h"

namespace game {

namespace {

constexpr Pose kGlow{.x = -188.67, .y = -60.94, .scale = 2, .alpha = 0};

// One falling reading: the width that the column shrinks to and the sound that goes with it.
struct Reading {
    int level;
    double barWidth;
    std::string_view sound;
};

constexpr int kFeverLevel = 1;
constexpr Reading kFallingReadings[] = {
    {.level = 2, .barWidth = 117, .sound = "K_termometras_down_01"},
    {.level = 3, .barWidth = 80, .sound = "K_termometras_down_02"},
    {.level = 4, .barWidth = 44, .sound = "K_termometras_down_03"},
    {.level = 5, .barWidth = 4, .sound = "K_termometras_down_03"},
};

}  // namespace

ThermometerDrag::ThermometerDrag()
    : DragItem(kType, "Termometras_stalas"),
      blue_(dragSprite.addImage("thermometer/termo_blue", kGlow)),
      red_(dragSprite.addImage("thermometer/termo_red", kGlow)),
      top_(dragSprite.addImage("thermometer/new_thermo", {.anchor = kCenter})),
      thermo_liq_(dragSprite.addImage("thermometer/thermo_liq", {.x = -52, .y = -8})),
      mouth_(dragSprite.addImage("thermometer/new_thermo_mouth",
                                 {.x = -89.06, .y = -26.95, .alpha = 0})),
      eyes_(dragSprite.addImage("thermometer/new_thermo_eyes",
                                {.x = 112.5, .y = -30.47, .alpha = 0})) {
    dragSprite.addImage("thermometer/new_thermo_padalos", {.pivot = top_.size() / 2});
    // At rest the picture is turned half round, so the angles used for dragging and going home
    // start from kPi too.
    dragSprite.rotation = kPi;
    homeEase = Ease::QuadOut;
}

void ThermometerDrag::startDrag(Vec2 touchPoint) {
    SoundManager::playSound("Termometras_paemimas");
    animate(0.4).position(touchPoint + Vec2{0, -20}).rotation(kPi + 0.7).scale(1.2).alpha(1);
    hitPoint = touchPoint + Vec2{134, 98};
    touchable = false;
}

void ThermometerDrag::stopDrag() {
    fadeHome(0.2, [this] { dragSprite.rotation = kPi; });
}

void ThermometerDrag::gotoZero() {
    // The shift goes into the pivot, which is measured along the picture itself and so holds at
    // whatever angle it was dropped.
    tween(dragSprite, 0.2).position({}).alpha(1).value(dragSprite.pivotX, -top_.pivotX);
}

void ThermometerDrag::setTemp(int level) {
    if (level == kFeverLevel) return showFever();
    const auto* reading = std::ranges::find(kFallingReadings, level, &Reading::level);
    // A level outside 1 to 5 changes nothing.
    if (reading == std::end(kFallingReadings)) return;
    pulse(blue_, 3);
    tween(thermo_liq_, 2).width(reading->barWidth).delay(0.8);
    SoundManager::playSound(reading->sound);
}

void ThermometerDrag::showFever() {
    pulse(red_, 5);
    // The column starts after 3 seconds and reaches 155 at 7, when the five beats of the glow are
    // over. The falling readings then shorten it to 117, 80, 44 and 4.
    tween(thermo_liq_, 4).width(155).delay(3).ease(Ease::QuadInOut);
    tween(mouth_, 0.2).alpha(1).delay(2);
    tween(eyes_, 0.2).alpha(1).delay(2);
    SoundManager::playSound("K_termometras_up", 1.5, 0.5);
}

void ThermometerDrag::pulse(Image& glow, int beats) {
    for (int beat = 0; beat < beats; ++beat) {
        // Between beats the glow sinks only to half, and after the last to nothing. With 3 beats
        // it peaks at 0.5, 1.5 and 2.5 seconds and is out at 3.
        const double trough = beat + 1 < beats ? 0.5 : 0;
        tween(glow, 0.5).alpha(1).delay(beat).ease(Ease::CubicInOut);
        tween(glow, 0.5).alpha(trough).delay(beat + 0.5).ease(Ease::CubicInOut);
    }
}

}  // namespace game
