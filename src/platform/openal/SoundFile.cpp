/*
 * Measures, decodes and writes sounds through libsndfile. Measuring and decoding put the file to
 * the same test, so both refuse the same files before any sample is read.
 */
#include "platform/openal/SoundFile.h"

#include <sndfile.hh>

namespace platform {

namespace {

constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;
constexpr sf_count_t kLongestSeconds = 600;

/// libsndfile quietly shortens a WAV file that has lost its end, so ask what the header promised.
bool cutShort(SndfileHandle& file) {
    // Only a plain 16-bit WAV is checked; every other format counts as whole here.
    const int format = file.format();
    if (format != (SF_FORMAT_WAV | SF_FORMAT_PCM_16)) return false;

    SF_CHUNK_INFO chunk{.id = "data", .id_size = 4};
    SF_CHUNK_ITERATOR* data = sf_get_chunk_iterator(file.rawHandle(), &chunk);
    if (!data || sf_get_chunk_size(data, &chunk) != SF_ERR_NO_ERROR) return true;
    // Both sides are in bytes: a mono header that promises 88200 is cut short if only 40000
    // frames, or 80000 bytes, are left.
    return chunk.datalen > file.frames() * file.channels() * sizeof(std::int16_t);
}

bool playable(SndfileHandle& file) {
    // The rate's lower bound also keeps `soundLength` from dividing by zero. The limit on frames
    // bounds what `readSound` allocates: at 44100 Hz it is 26460000 frames.
    return file.error() == SF_ERR_NO_ERROR && (file.channels() == 1 || file.channels() == 2) &&
           file.samplerate() >= kLowestRate && file.samplerate() <= kHighestRate &&
           file.frames() > 0 && file.frames() <= kLongestSeconds * file.samplerate() &&
           !cutShort(file);
}

}  // namespace

std::optional<double> soundLength(const std::string& path) {
    SndfileHandle file(path);
    if (!playable(file)) return std::nullopt;
    return static_cast<double>(file.frames()) / file.samplerate();
}

std::optional<Samples> readSound(const std::string& path) {
    SndfileHandle file(path);
    if (!playable(file)) return std::nullopt;

    Samples samples{.channels = file.channels(), .rate = file.samplerate()};
    samples.data.resize(file.frames() * file.channels());
    // Fewer frames than the header gave means that decoding failed midway, so no partial sound is
    // returned.
    if (file.readf(samples.data.data(), file.frames()) != file.frames()) return std::nullopt;
    return samples;
}

bool writeSound(const Samples& samples, const std::string& path) {
    SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, samples.channels,
                       samples.rate);
    // Counts single samples, not frames, as `write` expects, unlike `readf` above.
    const auto count = static_cast<sf_count_t>(samples.data.size());
    return file.error() == SF_ERR_NO_ERROR && file.write(samples.data.data(), count) == count;
}

}  // namespace platform
