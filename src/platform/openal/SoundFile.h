#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A decoded sound: 16-bit samples, the channels of a frame side by side.
struct Samples {
    int channels = 1;
    int rate = 0;
    std::vector<std::int16_t> data;
};

/// How many seconds a sound file lasts, found without decoding it. Nothing if the file is missing,
/// cut short, empty or not a mono or stereo sound.
std::optional<double> soundLength(const std::string& path);

std::optional<Samples> readSound(const std::string& path);

/// Writes a WAV file; false if that fails.
bool writeSound(const Samples& samples, const std::string& path);

}  // namespace platform
