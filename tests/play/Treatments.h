#pragma once

#include "play/Player.h"

namespace game {

extern const Treatment kEars;
extern const Treatment kSplinters;
extern const Treatment kDentist;
extern const Treatment kCold;
extern const Treatment kRentgen;

/// The stages of the folder.
inline constexpr const Treatment* kTreatments[] = {
    &kEars,
    &kSplinters,
    &kDentist,
    &kCold,
    &kRentgen,
};

inline constexpr std::string_view kCharacters[] = {"girl", "boy", "afro"};

}  // namespace game
