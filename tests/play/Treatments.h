#pragma once

#include "play/Player.h"

namespace game {

extern const Treatment kEars;
extern const Treatment kSplinters;

/// The stages of the folder.
inline constexpr const Treatment* kTreatments[] = {
    &kEars,
    &kSplinters,
};

inline constexpr std::string_view kCharacters[] = {"girl", "boy", "afro"};

}  // namespace game
