#pragma once

#include <sndfile.hh>

#include <filesystem>
#include <vector>

/// A baked sound, read whole.
struct Wav {
    explicit Wav(const std::filesystem::path& path) {
        SndfileHandle file(path.c_str());
        format = file.format();
        rate = file.samplerate();
        channels = file.channels();
        samples.resize(file.frames() * channels);
        file.read(samples.data(), std::ssize(samples));
    }

    long frames() const { return std::ssize(samples) / channels; }
    double seconds() const { return static_cast<double>(frames()) / rate; }
    /// A frame before the first or after the last is found round the loop.
    double at(long frame, int channel) const {
        return samples[(frame + frames()) % frames() * channels + channel];
    }

    int format = 0;
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;
};
