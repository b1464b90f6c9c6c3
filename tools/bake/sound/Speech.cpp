/*
 * Turns a script of phonemes into a row of mouth poses, one for each kPoseFrames frames of sound.
 * articulate() pads the script with silence, and appendPhoneme() writes each word as a run of
 * poses copied from a table, with zeros where the table or the script says nothing. fillGaps()
 * then closes those zeros in pitch and frequencies, and smooth() rounds the steps between
 * phonemes. Filling has to come before smoothing, or the glides would head towards 0 Hz.
 */
#include "Speech.h"

#include <algorithm>
#include <optional>

#include "Curve.h"
#include "Signal.h"
#include "Text.h"

namespace bake {
namespace {

/// A pose without formants takes those of the sounds around it.
struct Phoneme {
    std::string_view name;
    Pose pose;
};

// Rows without formants, such as "h" or "s", leave them at 0 for fillGaps() to replace, so the
// same "h" sounds different before "a" and before "i". The rest "_" borrows formants too, but
// stays silent because voice, air and hiss are 0.
constexpr Phoneme kPhonemes[] = {
    {"_", {}},
    {"a", {.formants = {1050, 1550, 3300}, .voice = 1}},     // father
    {"ae", {.formants = {980, 2250, 3350}, .voice = 1}},     // cat
    {"e", {.formants = {680, 2600, 3550}, .voice = 0.95}},   // bed
    {"i", {.formants = {390, 3150, 3800}, .voice = 0.75}},   // see
    {"o", {.formants = {640, 1080, 3200}, .voice = 0.95}},   // door
    {"u", {.formants = {430, 1050, 3200}, .voice = 0.8}},    // moon
    {"uh", {.formants = {800, 1650, 3350}, .voice = 0.95}},  // cup
    {"y", {.formants = {340, 3100, 3900}, .voice = 0.55}},
    {"w", {.formants = {360, 800, 3100}, .voice = 0.5}},
    {"l", {.formants = {420, 1650, 3700}, .voice = 0.5, .closed = 0.25}},
    {"m", {.formants = {320, 1250, 2900}, .voice = 0.5, .closed = 1}},
    {"n", {.formants = {330, 2000, 3300}, .voice = 0.5, .closed = 1}},
    {"ng", {.formants = {340, 2700, 3200}, .voice = 0.45, .closed = 1}},
    {"b", {.formants = {260, 1000, 2900}, .voice = 0.12, .closed = 1}},
    {"d", {.formants = {260, 2300, 3500}, .voice = 0.12, .closed = 1}},
    {"g", {.formants = {260, 2600, 3100}, .voice = 0.12, .closed = 1}},
    {"h", {.air = 0.3}},
    {"p", {.air = 0.2, .hiss = 0.3, .hissHertz = 1100}},
    {"t", {.air = 0.1, .hiss = 0.3, .hissHertz = 5200}},
    {"k", {.air = 0.15, .hiss = 0.35, .hissHertz = 3000}},
    {"f", {.air = 0.05, .hiss = 0.1, .hissHertz = 5500}},
    {"th", {.air = 0.07, .hiss = 0.1, .hissHertz = 6800}},
    {"s", {.hiss = 0.22, .hissHertz = 7500}},
    {"sh", {.air = 0.05, .hiss = 0.4, .hissHertz = 3900}},
};

// Seconds that each part of the mouth takes to follow the script.
constexpr double kPitchLag = 0.012;
constexpr double kTongueLag = 0.02;
constexpr double kVoiceLag = 0.006;
// The shortest lag, to keep the burst of a "t" or "k" crisp. No lag may be shorter than the time
// between two poses, or the rate in smooth() would pass 1 and overshoot.
constexpr double kHissLag = 0.003;

/// Cuts what follows `mark` off the end of `word`.
std::optional<std::string> takeSuffix(std::string& word, char mark) {
    const std::size_t position = word.find(mark);
    if (position == std::string::npos) return std::nullopt;
    // A mark with nothing behind it gives an empty string, not nullopt, so "a/" fails as a number
    // instead of taking the default.
    std::string suffix = word.substr(position + 1);
    word.erase(position);
    return suffix;
}

void appendPhoneme(std::vector<Pose>& poses, std::string word) {
    // Each cut runs to the end of the word, so the suffixes are taken from the back: a word with
    // all of them reads phoneme/milliseconds@pitch*strength.
    const Curve strength(takeSuffix(word, '*').value_or("1"));
    // Pitch 0 means that the script gives none here; fillGaps() borrows it from a neighbour.
    const Curve pitch(takeSuffix(word, '@').value_or("0"));
    const double milliseconds = parseNumber(takeSuffix(word, '/').value_or("0"));
    if (milliseconds <= 0) throw std::runtime_error("'" + word + "' needs /milliseconds");
    const Pose& target = rowNamed(kPhonemes, word).pose;
    // Rounded down to whole poses, so a phoneme shorter than kPoseFrames frames adds none.
    const std::size_t count = toFrames(milliseconds / 1000) / kPoseFrames;
    for (std::size_t i = 0; i < count; ++i) {
        // Starts at 0 and stops one step short of 1: four poses lie at 0, 0.25, 0.5 and 0.75.
        const double progress = static_cast<double>(i) / count;
        Pose& pose = poses.emplace_back(target);
        pose.pitch = pitch.at(progress);
        for (double* flow : {&pose.voice, &pose.air, &pose.hiss}) *flow *= strength.at(progress);
    }
}

/// Where the script leaves a field open, the mouth gets ready for the next value given, or else
/// keeps the last one.
template <typename Field>
void fillGaps(std::vector<Pose>& poses, Field field) {
    const auto carry = [&](auto pose, auto end) {
        for (double known = 0; pose != end; ++pose) {
            double& value = field(*pose);
            known = value = value > 0 ? value : known;
        }
    };
    // The backward pass comes first, so a gap prefers the value after it; the forward pass reaches
    // only what follows the last value. Pitches 0, 440, 0 become 440, 440, 0 and then 440, 440,
    // 440. A field without any value stays 0.
    carry(poses.rbegin(), poses.rend());
    carry(poses.begin(), poses.end());
}

/// Smooths forwards and backwards, so that a glide lies evenly around the change it softens.
template <typename Field>
void smooth(std::vector<Pose>& poses, Field field, double lag) {
    const double rate = toSeconds(kPoseFrames) / lag;
    const auto follow = [&](auto pose, auto end) {
        // Starting from the first pose's own value leaves that pose unchanged. There must be at
        // least one pose.
        for (double value = field(*pose); pose != end; ++pose) {
            value = field(*pose) = std::lerp(value, field(*pose), rate);
        }
    };
    follow(poses.begin(), poses.end());
    follow(poses.rbegin(), poses.rend());
}

// The accessor returns a reference, since fillGaps() and smooth() write through it as well as
// read.
auto fieldOf(double Pose::*member) {
    return [member](Pose& pose) -> double& { return pose.*member; };
}

}  // namespace

std::vector<Pose> articulate(std::string_view script) {
    std::vector<Pose> poses;
    // The rests guarantee a first pose to look at below, and give the smoothing room to fade in
    // before the first sound and out after the last.
    for (const std::string& word : split("_/15 " + std::string(script) + " _/40", ' ')) {
        appendPhoneme(poses, word);
    }
    for (std::size_t n = 0; n < poses[0].formants.size(); ++n) {
        const auto formant = [n](Pose& pose) -> double& { return pose.formants[n]; };
        fillGaps(poses, formant);
        smooth(poses, formant, kTongueLag);
    }
    fillGaps(poses, fieldOf(&Pose::pitch));
    fillGaps(poses, fieldOf(&Pose::hissHertz));
    // After filling, the first pose lacks a value only if the whole script does. A missing
    // hissHertz is no error: a script without hissing sounds has none.
    if (poses[0].pitch <= 0 || poses[0].formants[0] <= 0) {
        throw std::runtime_error("a voice needs a vowel or a hum, and an @pitch");
    }
    smooth(poses, fieldOf(&Pose::pitch), kPitchLag);
    // From here on 0 is a real value, meaning silence or an open mouth, so these fields are
    // smoothed but not filled.
    smooth(poses, fieldOf(&Pose::voice), kVoiceLag);
    smooth(poses, fieldOf(&Pose::air), kVoiceLag);
    smooth(poses, fieldOf(&Pose::closed), kVoiceLag);
    smooth(poses, fieldOf(&Pose::hiss), kHissLag);
    return poses;
}

}  // namespace bake
