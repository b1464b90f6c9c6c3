#pragma once

#include "play/Player.h"

namespace game {

extern const Treatment kEars;
extern const Treatment kSplinters;
/// Not in the folder, and it cannot be healed. It takes the first card of a list that names it.
extern const Treatment kHoney;
extern const Treatment kDentist;
extern const Treatment kCold;
extern const Treatment kRentgen;

/// The stages of the folder.
inline constexpr const Treatment* kTreatments[] = {
    &kEars, &kSplinters, &kDentist, &kCold, &kRentgen,
};

inline constexpr std::string_view kCharacters[] = {"girl", "boy", "afro"};

}  // namespace game
