/*
 * Gives each kind of tool one fixed text, which ToolsBehavior uses as the key when it looks up the
 * rule for a move or a release.
 */
#pragma once

#include <string_view>

/// The names by which the rules tell the tools apart. Letter case counts.
namespace game::ItemsType {

// The views point at string literals, which live as long as the program, so maps and tools can
// keep them without copying the text.
inline constexpr std::string_view BOTTLE = "Bottle";
// Keys are compared as whole strings: a rule entered for "cleaner" does not serve "cleaner2" or
// "cleaner3".
inline constexpr std::string_view CLEANER = "cleaner";
inline constexpr std::string_view CLEANER2 = "cleaner2";
inline constexpr std::string_view CLEANER3 = "cleaner3";
inline constexpr std::string_view COTTON = "cotton";
inline constexpr std::string_view COTTON2 = "cotton2";
inline constexpr std::string_view CREAM = "Cream";
inline constexpr std::string_view CUP = "Cup";
inline constexpr std::string_view DENTIST_NAPKIN = "dentistNapkin";
inline constexpr std::string_view EYEDROPS = "Eyedrops";
inline constexpr std::string_view GARLIC = "Garlic";
inline constexpr std::string_view GYPS = "gyps";
inline constexpr std::string_view INHALATOR = "Inhalator";
inline constexpr std::string_view LEMON = "Lemon";
inline constexpr std::string_view NAPKIN = "Napkin";
inline constexpr std::string_view OTOSCOPE = "Otoscope";
// The constant and its text are spelled differently here, so a key typed by hand from the
// constant's name would find no rule.
inline constexpr std::string_view PIPITTE = "Pipette";
inline constexpr std::string_view PLASTER = "plaster";
inline constexpr std::string_view RENTGEN = "rentgen";
inline constexpr std::string_view SEAWATER = "Seawater";
inline constexpr std::string_view SPOON = "Spoon";
inline constexpr std::string_view SPRAY = "spray";
inline constexpr std::string_view SPRAY2 = "spray2";
inline constexpr std::string_view STETOSCOP = "Stetoskop";
inline constexpr std::string_view SYRINGE = "syringe";
inline constexpr std::string_view THERMOMETER = "Thermometer";
inline constexpr std::string_view ZOOM = "Zoom";

}  // namespace game::ItemsType
