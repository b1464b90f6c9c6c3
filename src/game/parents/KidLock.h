#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/display/TextField.h"
#include "game/parents/Overlay.h"

namespace game {

/// The parental gate: one sum, six answers, one try. It only reports; its owner takes it away.
class KidLock : public Overlay {
public:
    KidLock();

    /// The gate that the links of the more-apps page share.
    static KidLock& getInstance();

    /// Asks a new question. A wrong answer, the close button and the veil all count as failing.
    void setup(std::function<void()> onCorrect, std::function<void()> onFailed);

private:
    static constexpr int kAnswers = 6;

    struct Question {
        std::string_view prompt;
        std::array<int, kAnswers> answers;
        int correct;
    };

    TextField& addAnswerButton(int index);
    void answer(int index) const;

    std::array<Question, 7> questions_{{
        {.prompt = "7+5=?", .answers = {2, 10, 11, 12, 13, 15}, .correct = 12},
        {.prompt = "9+8=?", .answers = {1, 15, 16, 17, 18, 19}, .correct = 17},
        {.prompt = "6+7=?", .answers = {11, 12, 13, 14, 16, 20}, .correct = 13},
        {.prompt = "12+9=?", .answers = {3, 17, 18, 19, 20, 21}, .correct = 21},
        {.prompt = "11-4=?", .answers = {5, 6, 7, 8, 9, 15}, .correct = 7},
        {.prompt = "12-7=?", .answers = {3, 4, 5, 6, 8, 19}, .correct = 5},
        {.prompt = "9-6=?", .answers = {0, 2, 3, 4, 5, 15}, .correct = 3},
    }};
    Question* current_ = &questions_.front();
    Ref<TextField> qtext_;
    std::array<Ref<TextField>, kAnswers> numberT_;
    std::function<void()> onCorrect_;
    std::function<void()> onFailed_;
};

}  // namespace game
