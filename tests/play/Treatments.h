#pragma once

#include "play/Player.h"

namespace game {

extern const Treatment kSplinters;

/// The stages of the folder.
inline constexpr const Treatment* kTreatments[] = {
    &kSplinters,
};

inline constexpr std::string_view kCharacters[] = {"girl", "boy", "afro"};

}  // namespace game
