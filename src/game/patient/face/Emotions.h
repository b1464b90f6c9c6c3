#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Pose.h"

namespace game {

/// The child's expressions, by name. Names are matched letter for letter, leading blanks included.
namespace Emotions {

inline constexpr std::string_view NEAUTRAL = "EmotionNeutral";
inline constexpr std::string_view E_SYPSENA = "eSypsena";
inline constexpr std::string_view N_Lasina_i_ausi = " E_Lasina_i_ausi";
/// While it shows, the face takes no other expression.
inline constexpr std::string_view kThankYou = "eSypsosiPoVeiksmo";

/// The sound that comes with a mouth.
struct Voice {
    std::string_view sound;
    double level = 1;
    double delay = 0;
    bool once = false;  ///< not again while it still sounds
};

/// A mouth picture, where it moves to as it grows, and what it says.
struct MouthShape {
    std::string_view picture = "neutrali";
    engine::Pose pose{0, 11, 0};
    Voice voice;
};

/// Frames of the lid clip.
enum Lid { kWide = 0, kAtRest = 3, kShut = 8, kSqueezed = 9, kHappy = 10, kLidStays = -1 };

/// One brow: its turn, its place and the frame of its clip.
struct Brow {
    double rotation, x, y;
    int frame;
};

struct Brows {
    Brow left, right;
};

inline constexpr int kBrowsStay = 0;

struct Expression {
    std::string_view name;
    MouthShape mouth;  ///< `Mouth` does more than this for a few names
    Lid leftLid = kAtRest;
    Lid rightLid = kAtRest;
    int brows = 2;
};

std::span<const Expression> all();
/// A name without a row of its own looks neutral.
const Expression& find(std::string_view name);
/// Poses are numbered from 1.
const Brows& browPose(int number);

}  // namespace Emotions

}  // namespace game
