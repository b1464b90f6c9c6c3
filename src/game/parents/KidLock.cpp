/*
 * Builds a panel with a sum and a grid of number buttons, and passes the outcome of a tap to one
 * of two stored callbacks. The constructor lays out the panel with empty number fields, and setup
 * fills them, so setup has to run before the panel is of use. Buttons know only their index;
 * answer looks up the number that the last shuffle put there.
 */
#include "game/parents/KidLock.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/input/Pointer.h"
#include "game/parents/Lettering.h"

namespace game {

namespace {

struct Shared {
    Ref<KidLock> gate;
};

/// Draws the numbers one by one from those that remain, which keep their order.
void shuffle(std::span<int> numbers) {
    for (auto next = numbers.begin(); next != numbers.end(); ++next) {
        const auto drawn = next + static_cast<int>(engine::random(0, numbers.end() - next));
        // Moves the drawn number to the front and the skipped ones up by one: drawing 11 from 2,
        // 10, 11, 12 gives 11, 2, 10, 12.
        std::rotate(next, drawn, drawn + 1);
    }
}

/// Takes a copy, since the callback may set the gate up anew.
void report(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

KidLock::KidLock() {
    addImage("gate/panel", {.anchor = kCenter});
    addText(*this, {-120, -138, 240, 44}, 30, kWhite).setText("Grown-ups only");
    addText(*this, {-120, -88, 240, 32}, 20, kInk).setText("Tap the right answer");
    qtext_ = addText(*this, {-100, -48, 200, 60}, 48, kWhite);
    for (int index = 0; index < kAnswers; ++index) numberT_[index] = addAnswerButton(index);

    auto& closebut = addImage("gate/close", {.x = 112, .y = -160, .anchor = kCenter});
    // Reads onFailed_ at the time of the tap, because setup stores it only after construction.
    const auto fail = [this] { report(onFailed_); };
    onPointer(closebut, *this, {.tap = fail});
    onPointer(bad_, *this, {.tap = fail});
}

KidLock& KidLock::getInstance() {
    Ref<KidLock>& gate = perRun<Shared>().gate;
    if (!gate) gate = runtime().overlay().add<KidLock>();
    return *gate;
}

TextField& KidLock::addAnswerButton(int index) {
    const int column = index % 3;
    const int row = index / 3;
    auto& button = add();
    // Index 4 is column 1 of row 1, which puts the button at 0, 136.
    button.setPosition({-76.0 + 76 * column, 62.0 + 74 * row});
    button.addImage("gate/answer", {.anchor = kCenter});
    onPointer(button, *this,
              {.press = [&button] { button.setScale(0.95); },
               .release = [&button] { button.setScale(1); },
               .tap = [this, index] { answer(index); }});
    return addText(button, {-33, -30, 66, 54}, 40, kWhite);
}

void KidLock::setup(std::function<void()> onCorrect, std::function<void()> onFailed) {
    onCorrect_ = std::move(onCorrect);
    onFailed_ = std::move(onFailed);
    // The cast drops the fraction, so a draw of up to 6.99 gives an index from 0 to 6.
    current_ = &questions_[static_cast<std::size_t>(engine::random(0, questions_.size() - 0.01))];
    qtext_->setText(std::string(current_->prompt));
    // Reorders the stored answers themselves; this is harmless to the check, which compares values
    // and not places.
    shuffle(current_->answers);
    for (int index = 0; index < kAnswers; ++index) {
        numberT_[index]->setText(std::to_string(current_->answers[index]));
    }
}

void KidLock::answer(int index) const {
    report(current_->answers[index] == current_->correct ? onCorrect_ : onFailed_);
}

}  // namespace game
