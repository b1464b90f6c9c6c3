#pragma once

#include <string_view>

/// The design size and the ids of the three children.
namespace game::Constants {

inline constexpr double GameWidth = 320;
inline constexpr double GameHeight = 480;
/// The `{0}` of the asset folders. One set of atlases serves every screen.
inline constexpr int scaleFactor = 1;
/// Stage units to a screen pixel. Start-up sets it.
inline double stageScale = 1;

inline constexpr std::string_view CHAR_GIRL = "girl";
inline constexpr std::string_view CHAR_BOY = "boy";
inline constexpr std::string_view CHAR_AFRO = "afro";

}  // namespace game::Constants
