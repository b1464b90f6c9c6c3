#pragma once

#include <string_view>

/// What can be heard inside the patient. The x-ray view starts these sounds, and the rules turn
/// them up and down as the screen moves.
namespace game::RentgenSounds {

inline constexpr std::string_view kBeep = "R_pypsi_rengenas";
inline constexpr std::string_view kBreath = "R_plauciai_short";
inline constexpr std::string_view kLegsTune = "R_kojyciu_muzikike";
/// Each goes with the mouth's animation of the same name.
inline constexpr std::string_view kMouth[] = {"emo1", "emo2", "emo3", "emo4", "emo5", "emo6"};

/// The stage's music, which makes way for the legs' tune and for the bone window.
inline constexpr std::string_view kStageLoop = "P_fonas";

}  // namespace game::RentgenSounds
