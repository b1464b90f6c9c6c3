#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace bake {

/// The frames between two poses of the mouth.
constexpr std::size_t kPoseFrames = 32;

/// What throat, tongue and lips do at one moment.
struct Pose {
    double pitch = 0;                  ///< Hz.
    std::array<double, 3> formants{};  ///< The mouth's resonances in Hz, for a child.
    double voice = 0;                  ///< How strongly the vocal folds sing.
    double air = 0;                    ///< Breath through the whole mouth, as in "h".
    double hiss = 0;                   ///< Friction at tongue or teeth, as in "s".
    double hissHertz = 0;
    double closed = 0;  ///< 1 while the sound leaves through the nose only.
};

/// Turns a script such as "h/50 a/200@G4>C5 i/120*1>0" (phoneme / milliseconds @ pitch * strength)
/// into poses that glide into each other.
std::vector<Pose> articulate(std::string_view script);

}  // namespace bake
