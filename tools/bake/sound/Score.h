#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// The standard MIDI file that abc2midi makes of an ABC score. Whatever it remarks on, such as a
/// bar of the wrong length, is an error.
std::string compileScore(const std::filesystem::path& score);

}  // namespace bake
