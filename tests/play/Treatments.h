#pragma once

#include "play/Player.h"

namespace game {

extern const Treatment kEars;
extern const Treatment kSplinters;
extern const Treatment kRentgen;
extern const Treatment kCold;
extern const Treatment kDentist;
/// Not in the folder, and it cannot be healed. It takes the first card of a list that names it.
extern const Treatment kHoney;

/// The stages of the folder, in the order of the stage list.
inline constexpr const Treatment* kTreatments[] = {
    &kEars, &kSplinters, &kRentgen, &kCold, &kDentist,
};

inline constexpr std::string_view kCharacters[] = {"girl", "boy", "afro"};

}  // namespace game
